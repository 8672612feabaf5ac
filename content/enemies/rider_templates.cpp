/*
 * Turns the pool tag of a mounted enemy into a template that builds the whole rider on an empty
 * object. A lookup in two tables gives the kind and the mode, and the template keeps a copy of
 * that row with the shared tuning. When it runs, the body, horse, figures, zones and firing points
 * come first, because the stat, controller and combat components added next are wired to them; hit
 * effects and the horse's movement follow. The registering functions put these templates in the
 * pool's list, and the collision setup is a separate call that works on layers alone.
 */
#include "content/enemies/rider_templates.h"

#include "combat/hit_zones.h"
#include "combat/scene_tags.h"
#include "content/enemies/soldier_effects.h"
#include "content/enemies/template_parts.h"
#include "enemies/foot/upper_body_aim.h"
#include "enemies/mounted/body_part_horse_enemy.h"
#include "enemies/mounted/enemy_horse_move.h"
#include "enemies/mounted/horse_bow.h"
#include "enemies/mounted/horse_crossbow.h"
#include "enemies/mounted/horse_javelin.h"
#include "enemies/mounted/horse_stat.h"
#include "platform/anim/figure_library.h"
#include "platform/anim/skeleton_renderer.h"
#include "platform/core/log.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/sorting_layers.h"
#include "platform/storage/asset_folder.h"

#include <algorithm>

namespace content {

using namespace platform;

namespace {

// One row of the tag tables. The tag points at a string literal, so a row can be copied into a
// template and stay valid for the whole run. The infinity flag picks both the component classes
// and, where the file has one, the separate aim.
struct TagSpec {
    const char* tag;
    RiderKind kind;
    bool infinity;
};

// Tags are compared exactly, case included, so changing a spelling here makes forTag return an
// empty template for the old one. A ground row and its sky row hold the same kind and mode, so
// they build the same rider under two names.
constexpr TagSpec kCampaignTags[] = {
    {"HorseBowCampaignOnGround", RiderKind::Bow, false},
    {"HorseBowCampaignOnSky", RiderKind::Bow, false},
    {"HorseCrossCampaignOnGround", RiderKind::Crossbow, false},
    {"HorseCrossBBowCampaignOnSky", RiderKind::Crossbow, false},
    {"HorseJavelinCampaignOnGround", RiderKind::Javelin, false},
    {"HorseJavelinCampaignOnSky", RiderKind::Javelin, false},
};

constexpr TagSpec kInfinityTags[] = {
    {"HorseBowEnemy", RiderKind::Bow, true},
    {"HorseBowEnemyOnKy", RiderKind::Bow, true},
    {"HorseCrossBowEnemy", RiderKind::Crossbow, true},
    {"HorseCrossBowEnemyOnSky", RiderKind::Crossbow, true},
    {"HorseJavelinEnemy", RiderKind::Javelin, true},
    {"HorseJavelinEnemyOnSky", RiderKind::Javelin, true},
};

// Returns a pointer into the static tables, which never dangles, or null for a tag found in
// neither of them.
const TagSpec* specOf(std::string_view tag) {
    for (const TagSpec& spec : kCampaignTags) {
        if (tag == spec.tag) return &spec;
    }
    for (const TagSpec& spec : kInfinityTags) {
        if (tag == spec.tag) return &spec;
    }
    return nullptr;
}

// The reference points into the tuning passed in, so it must not be kept longer than that. The
// return after the switch is reached only by a value outside the enum.
const RiderKindTuning& kindTuning(const RiderTuning& t, RiderKind kind) {
    switch (kind) {
        case RiderKind::Bow: return t.bow;
        case RiderKind::Crossbow: return t.crossbow;
        case RiderKind::Javelin: return t.javelin;
    }
    return t.bow;
}

// A figure drawn facing right, turned half about y to face the archer, with its driver.
GameObject& figurePart(GameObject& owner, std::string_view name, const std::string& figure, float scale, int order,
                       const std::string& skin, SkeletonAnimation*& animation) {
    GameObject& part = childPart(owner, name, {0.0f, 0.0f});
    part.transform().setLocalEulerAngles({0.0f, 180.0f, 0.0f});
    part.transform().setLocalScale({scale, scale, 1.0f});
    // Stays null when the figure can't be loaded. The part is still created, only without picture
    // and driver, so callers must expect a null animation with a valid part.
    animation = nullptr;
    if (auto data = enemyFigures(owner.engine()).figure(figure)) {
        animation = &part.addComponent<SkeletonAnimation>(data);
        // An empty skin name leaves the figure's own look. A name the figure doesn't know is
        // logged, and the build goes on.
        if (!skin.empty() && !animation->setSkin(skin)) Log::warning("figure " + figure + " has no skin " + skin);
        auto& renderer = part.addComponent<SkeletonRenderer>();
        renderer.setSortingLayerName(sorting_layer_names::Default);
        renderer.setOrderInLayer(order);
        part.addComponent<enemies::BodyPartHorseEnemy>().skeletonAnimation = animation;
    }
    return part;
}

// The parts every rider has whatever his kind.
struct Mount {
    // Plain pointers to children of the object being built, owned elsewhere. buildMount sets all
    // of them before it returns, and they carry the parts over to fillController and buildTrio.
    GameObject* rider = nullptr;
    GameObject* horse = nullptr;
    GameObject* riderFigure = nullptr;
    GameObject* horseFigure = nullptr;
    GameObject* upper = nullptr;
    GameObject* head = nullptr;
    GameObject* torso = nullptr;
    GameObject* legs = nullptr;
    GameObject* from = nullptr;
    GameObject* end = nullptr;
};

Mount buildMount(GameObject& o, const RiderTuning& t, const RiderKindTuning& k, bool infinity) {
    const BattlefieldTuning& f = t.shared.field;
    const HorseTuning& h = t.horse;
    o.setTag(std::string(combat::scene_tags::Enemy));
    o.setLayer(f.enemyMain);
    // Kinematic, so gravity and pushes don't move the rider; his position is left to the
    // components added later.
    auto& body = o.addComponent<Rigidbody2D>(BodyType::Kinematic);
    body.setFixedRotation(true);

    Mount m;
    GameObject& horse = childPart(o, "Horse", {0.0f, 0.0f});
    // The horse's health sits on the horse child, while the rider's own stat goes on the root
    // object in buildTrio. The two are therefore separate components with separate numbers.
    auto& stat = horse.addComponent<enemies::HorseStat>();
    stat.healthLevel0 = h.healthLevel0;
    hitZone(horse, "HorseZone", h.layer, h.horse);
    SkeletonAnimation* horseAnimation = nullptr;
    // The horse is drawn at order 10 and the rider below at 11, on the same sorting layer, so the
    // two never tie.
    m.horseFigure = &figurePart(horse, "HorseFigure", h.figure, h.scale, 10, k.horseSkin, horseAnimation);
    m.horse = &horse;

    GameObject& rider = childPart(o, "Rider", {0.0f, 0.0f});
    // The rider's zones use the same layers as a foot soldier's, but their places come from the
    // horse's file, since he sits higher. They are passed without the figure's scale, unlike the
    // aim pivot below.
    m.head = &hitZone(rider, combat::hit_zones::Head, f.enemyHead, h.head);
    m.torso = &hitZone(rider, combat::hit_zones::Body, f.enemyBody, h.body);
    m.legs = &hitZone(rider, combat::hit_zones::Legs, f.enemyLegs, h.legs);
    SkeletonAnimation* riderAnimation = nullptr;
    m.riderFigure = &figurePart(rider, "RiderFigure", k.figure, h.scale, 11, "", riderAnimation);
    // The pivot height grows with the figure: 1.8 at a scale of 1.5 puts it at 2.7. The upper body
    // is a sibling of the rider's figure, not its child, so it does not take over the figure's
    // half turn, and the firing points stay in left-facing coordinates.
    GameObject& upper = childPart(rider, "UpperBody", {0.0f, h.aimPivotY * h.scale});
    upper.addComponent<enemies::UpperBodyAim>().figure = riderAnimation;
    // The firing points ride on the upper body, so its lean or aim turns the shot.
    const bool ownAim = infinity && k.infinityAim;
    // The separate aim needs both the infinity mode and an "infinity" block in the rider's file;
    // otherwise the campaign points serve both modes. Start and end must come from the same
    // source, as together they give the direction of the shot.
    m.from = &childPart(upper, "FirePoint", vec(ownAim ? k.infinityAim->release : k.release));
    m.end = &childPart(upper, "FireEnd", vec(ownAim ? k.infinityAim->releaseEnd : k.releaseEnd));
    m.upper = &upper;
    m.rider = &rider;
    return m;
}

void fillController(enemies::HorseEnemyController& c, const RiderTuning& t, const RiderKindTuning& k, const Mount& m,
                    bool infinity) {
    c.arrHorseEnemyPart = {m.riderFigure, m.horseFigure};
    c.enemy = m.rider;
    c.horse = m.horse;
    c.upperBody = m.upper;
    // The horse's file gives this one delay for all three kinds; loadRiderTuning has checked that
    // it is shorter than each rider's removal time.
    c.timeWaitAnmDieSet = t.horse.timeWaitAnmDieSet;
    c.timeKnockBackSet = k.timeKnockBackSet;
    c.timeWaitAttackSet = k.timeWaitAttackSet;
    c.timeWaitInstantiateArrowSet = k.timeWaitInstantiateArrowSet;
    // The same test as in buildMount, so the lean and the firing points come from the same block.
    // Change both together. For the crossbow the three tilt values are 0, because its file's tilt
    // is not read.
    const bool ownAim = infinity && k.infinityAim;
    c.timeRotateSet = ownAim ? k.infinityAim->timeRotateSet : k.timeRotateSet;
    c.minRandom = ownAim ? k.infinityAim->minRandom : k.minRandom;
    c.maxRandom = ownAim ? k.infinityAim->maxRandom : k.maxRandom;
}

// Works for both modes because the classes share these field names. The controller must also
// convert to HorseEnemyController, which fillController takes.
template <class Stat, class Controller, class Combat>
void buildTrio(GameObject& o, const RiderTuning& t, const RiderKindTuning& k, const Mount& m, bool infinity) {
    auto& stat = o.addComponent<Stat>();
    stat.healthLevel0 = k.healthLevel0;
    stat.healthPerLevel = k.healthPerLevel;
    stat.damageLevel0 = k.damageLevel0;
    auto& controller = o.addComponent<Controller>();
    fillController(controller, t, k, m, infinity);
    auto& combat = o.addComponent<Combat>();
    combat.timeFromDieToDestroyObject = k.timeFromDieToDestroyObject;
    combat.ParticleFire = m.torso;
    combat.coin = headShotCoinTemplate(t.shared.feedback);
    combat.startPoint = m.from;
    combat.endPoint = m.end;
}

void buildRider(GameObject& o, const RiderTuning& t, RiderKind kind, bool infinity) {
    const RiderKindTuning& k = kindTuning(t, kind);
    const Mount m = buildMount(o, t, k, infinity);
    using namespace enemies;
    switch (kind) {
        case RiderKind::Bow:
            // Both branches return void, so the conditional only chooses which set of classes is
            // built; the arguments are the same.
            infinity ? buildTrio<HorseBowEnemyStat, HorseBowEnemyController, HorseBowEnemyCombat>(o, t, k, m, infinity)
                     : buildTrio<HourseBowCampaignStat, HourseBowCampaignController, HourseBowCampaignCombat>(o, t, k, m, infinity);
            break;
        case RiderKind::Crossbow:
            infinity ? buildTrio<HorseCrossBowStat, HorseCrossBowEnemyController, HorseCrossBowCombat>(o, t, k, m, infinity)
                     : buildTrio<HorseCrossCampaignStats, HorseCrossCampaignController, HorseCrossCampaignCombat>(o, t, k, m, infinity);
            break;
        case RiderKind::Javelin:
            infinity ? buildTrio<HorseJavelinStat, HorseJavelinController, HorseJavelinCombat>(o, t, k, m, infinity)
                     : buildTrio<HorseJavelinCampaignStats, HorseJavelinCampaignController, HorseJavelinCampaignCombat>(
                           o, t, k, m, infinity);
            break;
    }
    // Only the rider's three zones are passed on; the horse's zone is left out.
    addHitEffects(o, t.shared, {m.head, m.torso, m.legs});
    auto& beat = o.addComponent<EnemyHorseMove>();
    beat.moveSpeedWalk = t.horse.moveSpeedWalk;
    beat.moveSpeedRun = t.horse.moveSpeedRun;
    beat.rangeMoveSet = t.horse.rangeMoveSet;
}

std::vector<std::string> tagsOf(const TagSpec* begin, const TagSpec* end) {
    std::vector<std::string> out;
    for (const TagSpec* s = begin; s != end; ++s) out.emplace_back(s->tag);
    return out;
}

// A tag already in the pool's list gets a new prefab and keeps its size; a missing one is added
// with the default size. With a default of 6, a tag listed with size 3 stays at 3. Registering
// twice therefore replaces templates instead of adding duplicates.
void registerTags(combat::ObjectPooler& pool, const RiderTemplates& templates, const std::vector<std::string>& tags,
                  int defaultSize) {
    for (const std::string& tag : tags) {
        auto listed = std::find_if(pool.pools.begin(), pool.pools.end(), [&](const combat::Pool& p) { return p.tag == tag; });
        if (listed != pool.pools.end()) {
            listed->prefab = templates.forTag(tag);
        } else {
            pool.pools.push_back({tag, templates.forTag(tag), defaultSize});
        }
    }
}

}  // namespace

const std::vector<std::string>& campaignRiderTags() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const std::vector<std::string> tags = tagsOf(std::begin(kCampaignTags), std::end(kCampaignTags));
    return tags;
}

const std::vector<std::string>& infinityRiderTags() {
    static const std::vector<std::string> tags = tagsOf(std::begin(kInfinityTags), std::end(kInfinityTags));
    return tags;
}

// The tuning is shared and constant, so all templates can read one copy of it.
RiderTemplates::RiderTemplates(RiderTuning tuning) : tuning_(std::make_shared<const RiderTuning>(std::move(tuning))) {}

Template RiderTemplates::forTag(std::string_view tag) const {
    const TagSpec* spec = specOf(tag);
    if (!spec) return {};
    // The row and the shared pointer are copied, and the template captures these rather than this
    // object. It stays usable after the RiderTemplates that made it is gone.
    const TagSpec s = *spec;
    std::shared_ptr<const RiderTuning> tuning = tuning_;
    return [s, tuning](GameObject& o) {
        o.setName(s.tag);
        buildRider(o, *tuning, s.kind, s.infinity);
    };
}

void registerCampaignRiders(combat::ObjectPooler& pool, const RiderTemplates& templates, int defaultSize) {
    registerTags(pool, templates, campaignRiderTags(), defaultSize);
}

void registerInfinityRiders(combat::ObjectPooler& pool, const RiderTemplates& templates, int defaultSize) {
    registerTags(pool, templates, infinityRiderTags(), defaultSize);
}

void setRiderCollisions(PhysicsWorld& physics, const BattlefieldTuning& field, int horseLayer) {
    // The list includes the horse layer itself, which lets horses pass through each other. Only
    // pairs with the horse layer are touched, and only switched off, so the order of this call and
    // setSoldierCollisions doesn't matter.
    for (int layer : {field.enemyMain, field.enemyHead, field.enemyBody, field.enemyLegs, field.enemyMissile, horseLayer,
                      field.archerMain, field.archerHead, field.archerBody, field.archerLegs}) {
        physics.setLayersCollide(horseLayer, layer, false);
    }
}

}  // namespace content
