/*
 * Turns the pool tag of a foot or ranged soldier into a template that builds him. The tag's row
 * gives his kind, his placement and his mode. Ground and walking tags build the soldier directly
 * on the pooled object, while sky tags build a ledge there and put the soldier on it as a child. A
 * soldier is made in a fixed order: body parts, then stat, controller and combat wired to those
 * parts, then the weapon's points, the hit effects and, if he walks, his mover. The pool is filled
 * either from templates the caller already has or from tuning loaded here, which can fail.
 */
#include "content/enemies/soldier_templates.h"

#include "combat/body_part_enemy.h"
#include "combat/enemy_move.h"
#include "combat/enemy_move_lr.h"
#include "combat/enemy_move_tb.h"
#include "combat/hit_zones.h"
#include "combat/scene_tags.h"
#include "content/enemies/soldier_effects.h"
#include "content/enemies/template_parts.h"
#include "enemies/foot/axe_thrower.h"
#include "enemies/foot/javelin_thrower.h"
#include "enemies/foot/spear_soldier.h"
#include "enemies/foot/sword_soldier.h"
#include "enemies/foot/upper_body_aim.h"
#include "enemies/ranged/crossbowman.h"
#include "enemies/ranged/enemy_archer.h"
#include "platform/anim/figure_library.h"
#include "platform/anim/skeleton_renderer.h"
#include "platform/core/log.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/shape_renderer.h"
#include "platform/render/sorting_layers.h"
#include "platform/storage/asset_folder.h"

#include <algorithm>

namespace content {

using namespace platform;

namespace {

// Picks the tuning block and the set of component classes. A new kind needs a case in both
// kindTuning and buildSoldier, besides its rows in the tables.
enum class Kind { Sword, Spear, Axe, Javelin, Archer, Crossbow };
// Ground: stands where it is placed. Walking: walks in until the archer is in range.
// Sky: stands on a ledge up high; SkyLR and SkyTB: the ledge patrols left-right or up-down.
enum class Placement { Ground, Walking, Sky, SkyLR, SkyTB };

// One row of the tag tables. The tag is a string literal, so copies of a row stay valid. The mode
// defaults to campaign, which is why the campaign rows leave it out.
struct TagSpec {
    const char* tag;
    Kind kind;
    Placement placement;
    bool infinity = false;
};

// The melee soldiers always walk: up high too, where the level gives them a height to walk on.
constexpr TagSpec kCampaignTags[] = {
    {"SwordCampaignGround", Kind::Sword, Placement::Walking},
    {"SwordCampaignOnSky", Kind::Sword, Placement::Walking},
    {"SpearCampaignOnGround", Kind::Spear, Placement::Walking},
    {"SpearCampaignOnSky", Kind::Spear, Placement::Walking},
    {"AxeCampaignOnGround", Kind::Axe, Placement::Ground},
    {"AxeCampaignOnSky", Kind::Axe, Placement::Sky},
    {"AxeCampaignOnSkyLR", Kind::Axe, Placement::SkyLR},
    {"AxeCampaignOnSkyTB", Kind::Axe, Placement::SkyTB},
    {"JavelinCampaignOnGround", Kind::Javelin, Placement::Ground},
    {"JavelinCampaignOnSky", Kind::Javelin, Placement::Sky},
    {"JavelinCampaignMove", Kind::Javelin, Placement::Walking},
    {"JavelinCampaignOnSkyMoveLR", Kind::Javelin, Placement::SkyLR},
    {"JavelinCampaignOnSkyMoveTB", Kind::Javelin, Placement::SkyTB},
    {"ArcheryCampaignOnGround", Kind::Archer, Placement::Ground},
    {"ArcheryCampaignOnSky", Kind::Archer, Placement::Sky},
    {"ArcheryCampaignMove", Kind::Archer, Placement::Walking},
    {"ArcheryCampaignOnSkyLR", Kind::Archer, Placement::SkyLR},
    {"ArcheryCampaignOnSkyTB", Kind::Archer, Placement::SkyTB},
    {"CrossBowCampaignOnGround", Kind::Crossbow, Placement::Ground},
    {"CrossBowCampaignOnSky", Kind::Crossbow, Placement::Sky},
    {"CrossBowCampaignOnSkyLR", Kind::Crossbow, Placement::SkyLR},
    {"CrossBowCampaignOnSkyTB", Kind::Crossbow, Placement::SkyTB},
};

// Not a mirror of the campaign table: there is no walking javelin thrower and no archer on an
// up-down ledge here. The last field must be true in each row, or the tag would build the campaign
// classes.
constexpr TagSpec kInfinityTags[] = {
    {"SwordEnemy", Kind::Sword, Placement::Walking, true},
    {"SwordEnemyOnSky", Kind::Sword, Placement::Walking, true},
    {"SpearEnemy", Kind::Spear, Placement::Walking, true},
    {"SpearEnemyOnSky", Kind::Spear, Placement::Walking, true},
    {"AxeEnemy", Kind::Axe, Placement::Ground, true},
    {"AxeEnemyOnSky", Kind::Axe, Placement::Sky, true},
    {"AxeEnemyOnSkyLR", Kind::Axe, Placement::SkyLR, true},
    {"AxeEnemyOnSkyBT", Kind::Axe, Placement::SkyTB, true},
    {"JavelinEnemy", Kind::Javelin, Placement::Ground, true},
    {"JavelinEnemyOnSky", Kind::Javelin, Placement::Sky, true},
    {"JavelinEnemyOnSkyLR", Kind::Javelin, Placement::SkyLR, true},
    {"JavelinEnemyOnSkyTB", Kind::Javelin, Placement::SkyTB, true},
    {"ArcherEnemy", Kind::Archer, Placement::Ground, true},
    {"ArcherEnemyMove", Kind::Archer, Placement::Walking, true},
    {"ArcherEnemyOnSky", Kind::Archer, Placement::Sky, true},
    {"ArcherEnemyOnSkyLR", Kind::Archer, Placement::SkyLR, true},
    {"CrossBow", Kind::Crossbow, Placement::Ground, true},
    {"CrossBowOnSky", Kind::Crossbow, Placement::Sky, true},
    {"CrossBowOnSkyLR", Kind::Crossbow, Placement::SkyLR, true},
    {"CrossBowOnSkyTB", Kind::Crossbow, Placement::SkyTB, true},
};

// An exact, case-sensitive match over both tables. The result points into static data, or is null
// for an unknown tag.
const TagSpec* specOf(std::string_view tag) {
    for (const TagSpec& spec : kCampaignTags) {
        if (tag == spec.tag) return &spec;
    }
    for (const TagSpec& spec : kInfinityTags) {
        if (tag == spec.tag) return &spec;
    }
    return nullptr;
}

// Returns a reference into the tuning passed in, valid only as long as that is. The final return
// is reached only by a value outside the enum.
const SoldierKindTuning& kindTuning(const SoldierTuning& t, Kind kind) {
    switch (kind) {
        case Kind::Sword: return t.sword;
        case Kind::Spear: return t.spear;
        case Kind::Axe: return t.axe;
        case Kind::Javelin: return t.javelin;
        case Kind::Archer: return t.archer;
        case Kind::Crossbow: return t.crossbow;
    }
    return t.sword;
}

// What every soldier carries whatever his kind: the parts and the shared components.
struct Body {
    // Pointers to children of the soldier, not owned here. buildBody sets all five before anything
    // reads them.
    GameObject* upper = nullptr;
    GameObject* figure = nullptr;
    GameObject* head = nullptr;
    GameObject* torso = nullptr;
    GameObject* legs = nullptr;
};

Body buildBody(GameObject& o, const SoldierTuning& t, const SoldierKindTuning& k) {
    const BattlefieldTuning& f = t.field;
    // One scale drives the box, the zones, the figure and the aim pivot, so they keep fitting each
    // other. At 1.5 the box is 0.66 by 2.7 with its centre at 1.35, so its bottom stays at height
    // 0, the soldier's origin. A new part with a fixed offset needs the same factor.
    const float s = k.scale;
    o.setTag(std::string(combat::scene_tags::Enemy));
    o.setLayer(f.enemyMain);
    // Kinematic with fixed rotation, so pushes neither move nor tip a standing soldier.
    auto& body = o.addComponent<Rigidbody2D>(BodyType::Kinematic);
    body.setFixedRotation(true);
    // The solid part: it lands the fallen body on the ground and stops the archer's arrows.
    o.addComponent<BoxCollider2D>(Vec2{0.44f * s, 1.8f * s}, Vec2{0.0f, 0.9f * s});

    Body parts;
    parts.head = &hitZone(o, combat::hit_zones::Head, f.enemyHead, f.head, s);
    parts.torso = &hitZone(o, combat::hit_zones::Body, f.enemyBody, f.body, s);
    parts.legs = &hitZone(o, combat::hit_zones::Legs, f.enemyLegs, f.legs, s);

    GameObject& figure = childPart(o, "Figure", {0.0f, 0.0f});
    // The figures are drawn facing right; a half turn about y makes them face the archer.
    figure.transform().setLocalEulerAngles({0.0f, 180.0f, 0.0f});
    figure.transform().setLocalScale({s, s, 1.0f});
    // Stays null if the figure can't be loaded. The soldier is then built without a picture, but
    // with his body, zones and components, and the aim below receives the null.
    SkeletonAnimation* animation = nullptr;
    if (auto data = enemyFigures(o.engine()).figure(k.figure)) {
        animation = &figure.addComponent<SkeletonAnimation>(data);
        auto& renderer = figure.addComponent<SkeletonRenderer>();
        renderer.setSortingLayerName(sorting_layer_names::Default);
        renderer.setOrderInLayer(10);
        auto& driver = figure.addComponent<combat::BodyPartEnemy>();
        driver.skeletonAnimation = animation;
    }
    parts.figure = &figure;

    // A child of the soldier, not of the figure, so it doesn't take over the figure's half turn.
    // The firing points hung on it are therefore given as offsets from the pivot in the soldier's
    // own, unturned directions.
    GameObject& upper = childPart(o, "UpperBody", {0.0f, f.aimPivotY * s});
    auto& aim = upper.addComponent<enemies::UpperBodyAim>();
    aim.figure = animation;
    parts.upper = &upper;
    return parts;
}

// Takes the base class, so one function fills the stats of every kind in both modes.
void fillStat(combat::EnemyStat& stat, const SoldierKindTuning& k) {
    stat.healthLevel0 = k.healthLevel0;
    stat.healthPerLevel = k.healthPerLevel;
    stat.damageLevel0 = k.damageLevel0;
    stat.attackSpeed = k.attackSpeed;
}

void fillController(combat::EnemyController& c, const SoldierKindTuning& k, const Body& parts) {
    // The upper body first: it is the part that tilts to aim and is levelled at death.
    c.arrEnemyPart = {parts.upper, parts.figure};
    // The timings and the tilt values are copied for every kind, whether or not its controller
    // makes use of them.
    c.timeKnockBackSet = k.timeKnockBackSet;
    c.timeWaitAttackSet = k.timeWaitAttackSet;
    c.timeWaitInstantiateArrowSet = k.timeWaitInstantiateArrowSet;
    c.timeRotateSet = k.timeRotateSet;
    c.minRandom = k.minRandom;
    c.maxRandom = k.maxRandom;
}

void fillCombat(combat::EnemyCombat& c, const SoldierTuning& t, const SoldierKindTuning& k, const Body& parts) {
    c.timeFromDieToDestroyObject = k.timeFromDieToDestroyObject;
    // The torso zone is handed over as the object for the fire particles, so it must exist before
    // the combat component is filled.
    c.ParticleFire = parts.torso;
    // A template, not a coin: nothing is created until the combat component runs it.
    c.coin = headShotCoinTemplate(t.feedback);
}

void addWalker(GameObject& o, const SoldierTuning& t, const SoldierKindTuning& k) {
    // The probe is a child of the soldier and moves with him. Together with the range and the
    // archer's layers set below, it is what the walker has for telling that the archer is near
    // enough.
    GameObject& probe = childPart(o, "RangeProbe", vec(k.probe));
    auto& walker = o.addComponent<combat::EnemyMove>();
    walker.moveSpeed = k.moveSpeed;
    walker.facingDirection = -1;  // towards the archer on the left
    walker.rangeMove = k.rangeMove;
    walker.player = t.field.archerLayers();
    walker.positionEnemy = &probe;
}

// Keeps the exact class of each component. buildTrio needs the combat's type to choose the right
// arm overload.
template <class Stat, class Controller, class Combat>
struct Trio {
    Stat* stat;
    Controller* controller;
    Combat* combat;
};

// Adds and fills what all kinds have in common. The weapon's points are still unset when it
// returns; arm sets them.
template <class Stat, class Controller, class Combat>
Trio<Stat, Controller, Combat> addTrio(GameObject& o, const SoldierTuning& t, const SoldierKindTuning& k,
                                       const Body& parts) {
    auto& stat = o.addComponent<Stat>();
    fillStat(stat, k);
    auto& controller = o.addComponent<Controller>();
    fillController(controller, k, parts);
    auto& combat = o.addComponent<Combat>();
    fillCombat(combat, t, k, parts);
    return {&stat, &controller, &combat};
}

// The two firing points ride on the upper body, so its tilt or aim turns the shot.
std::pair<GameObject*, GameObject*> firingPoints(const Body& parts, const SoldierKindTuning& k) {
    // Each call creates two new children, so it must run once per soldier, as it does from the
    // single arm call in buildTrio.
    GameObject& from = childPart(*parts.upper, "FirePoint", vec(k.release));
    GameObject& end = childPart(*parts.upper, "FireEnd", vec(k.releaseEnd));
    return {&from, &end};
}

// What each kind adds to the shared parts (the campaign classes derive from these).
struct Arming {
    // Holds references only, to the tuning and to locals of buildSoldier, so it must not outlive
    // that call.
    GameObject& soldier;
    const SoldierTuning& t;
    const SoldierKindTuning& k;
    const Body& parts;

    // A template because the sword and spear combats merely share these field names. The strike
    // point hangs on the soldier himself, not on the upper body, so tilting to aim doesn't move
    // it.
    template <class MeleeCombat>
    void strike(MeleeCombat& combat) const {
        GameObject& point = childPart(soldier, "StrikePoint", vec(k.strike));
        combat.attackRange = k.attackRange;
        combat.enemy = t.field.archerLayers();
        combat.attackPoint = &point;
    }
    // The overloads take the infinity classes. A campaign combat binds to the overload of the
    // class it derives from, so it needs none of its own, and a combat class without a matching
    // base fails to compile here.
    void arm(enemies::SwordEnemyCombat& c, combat::EnemyController&) const { strike(c); }
    void arm(enemies::SpearEnemyCombat& c, combat::EnemyController&) const { strike(c); }
    void arm(enemies::AxeEnemyCombat& c, combat::EnemyController&) const {
        auto [from, end] = firingPoints(parts, k);
        // The axe and javelin combats name the release point attackPoint, while the archer and
        // crossbow combats below name it startPoint. The end point has the same name in all four.
        c.attackPoint = from;
        c.endPoint = end;
    }
    void arm(enemies::JavelinEnemyCombat& c, combat::EnemyController&) const {
        auto [from, end] = firingPoints(parts, k);
        c.attackPoint = from;
        c.endPoint = end;
    }
    void arm(enemies::ArcherCombat& c, combat::EnemyController&) const {
        auto [from, end] = firingPoints(parts, k);
        c.startPoint = from;
        c.endPoint = end;
    }
    void arm(enemies::ScrossBowCombat& c, combat::EnemyController& controller) const {
        auto [from, end] = firingPoints(parts, k);
        c.startPoint = from;
        c.endPoint = end;
        // The controller arrives as its base class, and the upper body field belongs to the
        // crossbow controller, hence the cast. For a controller of another class the cast gives
        // null, and the field is skipped.
        if (auto* crossbow = dynamic_cast<enemies::ScrossBowController*>(&controller)) crossbow->upperBody = parts.upper;
    }
};

// The components must exist before arm runs, because it writes into the combat and, for the
// crossbow, into the controller.
template <class Stat, class Controller, class Combat>
void buildTrio(const Arming& a) {
    auto trio = addTrio<Stat, Controller, Combat>(a.soldier, a.t, a.k, a.parts);
    a.arm(*trio.combat, *trio.controller);
}

// The infinity flag only chooses the component classes; the numbers come from the same tuning
// block in both modes. That differs from the riders, who can have an aim of their own in infinity
// mode.
void buildSoldier(GameObject& o, const SoldierTuning& t, Kind kind, bool walks, bool infinity) {
    const SoldierKindTuning& k = kindTuning(t, kind);
    const Body parts = buildBody(o, t, k);
    const Arming a{o, t, k, parts};
    using namespace enemies;
    switch (kind) {
        case Kind::Sword:
            // Both branches return void, so the conditional works as a statement that picks one of
            // two class sets. Each combination of kind and mode gets its own compiled buildTrio.
            infinity ? buildTrio<SwordEnemyStat, SwordEnemyController, SwordEnemyCombat>(a)
                     : buildTrio<SwordCampaignStats, SwordCampaignController, SwordCampaignCombat>(a);
            break;
        case Kind::Spear:
            infinity ? buildTrio<SpearEnemyStat, SpearEnemyController, SpearEnemyCombat>(a)
                     : buildTrio<SpearCampaignStat, SpearCampaignController, SpearCampaignCombat>(a);
            break;
        case Kind::Axe:
            infinity ? buildTrio<AxeEnemyStat, AxeEnemyController, AxeEnemyCombat>(a)
                     : buildTrio<AxeCampaignStats, AxeCampaignController, AxeCampaignCOmbat>(a);
            break;
        case Kind::Javelin:
            infinity ? buildTrio<JavelinEnemyStat, JavelinEnemyController, JavelinEnemyCombat>(a)
                     : buildTrio<JavelinCampaignStats, JavelinCampaignController, JavelinCampaignCombat>(a);
            break;
        case Kind::Archer:
            infinity ? buildTrio<ArcherStat, ArcherController, ArcherCombat>(a)
                     : buildTrio<ArcheryCampaiStats, ArcheryCampaignController, ArcheryCampaignCombat>(a);
            break;
        case Kind::Crossbow:
            infinity ? buildTrio<ScrossBowStat, ScrossBowController, ScrossBowCombat>(a)
                     : buildTrio<CrossBowCampaignStat, CrossBowCampaignController, CrossBowCampaignCombat>(a);
            break;
    }
    addHitEffects(o, t, {parts.head, parts.torso, parts.legs});
    // Whether he walks comes from his placement and not his kind, so an archer can have this mover
    // on one tag and lack it on another.
    if (walks) addWalker(o, t, k);
}

// The floating ledge a sky soldier stands on; it carries him and, when it patrols, its mover.
void buildLedge(GameObject& o, const SoldierTuning& t, Placement placement) {
    // The top edge lies at height 0, so a soldier placed at the ledge's origin stands on it. Only
    // the widths follow the tuning: at a width of 2 the top runs from -1 to 1 and the lower
    // corners sit at -0.68 and 0.64, while the lowest tip stays at -0.5.
    const float w = t.field.ledgeWidth;
    auto& shapes = o.addComponent<ShapeRenderer>();
    // Below the figure's order of 10, so the soldier and his ledge don't share an order.
    shapes.setOrderInLayer(5);
    shapes.addShape(VectorShape::polygon({{-w * 0.5f, 0.0f}, {w * 0.5f, 0.0f}, {w * 0.32f, -0.32f}, {0.0f, -0.5f},
                                          {-w * 0.34f, -0.3f}},
                                         Color::hex(0x7B6A58))
                        .withOutline(0.035f, Color::hex(0x3E342A)));
    shapes.addShape(VectorShape::roundedRectangle({w, 0.12f}, 0.05f, Color::hex(0x5E9C45)).at({0.0f, -0.02f}));
    // A plain sky ledge matches neither branch and gets no mover. The mover goes on the ledge, so
    // the soldier is carried along as its child.
    if (placement == Placement::SkyLR) {
        auto& patrol = o.addComponent<combat::EnemyMoveLR>();
        patrol.rangeMoveSet = t.field.patrolLR.rangeMoveSet;
        patrol.moveSpeed = t.field.patrolLR.moveSpeed;
    } else if (placement == Placement::SkyTB) {
        auto& patrol = o.addComponent<combat::EnemyMoveTB>();
        patrol.rangeMoveSet = t.field.patrolTB.rangeMoveSet;
        patrol.moveSpeed = t.field.patrolTB.moveSpeed;
    }
}

}  // namespace

const std::vector<std::string>& campaignSoldierTags() {
    // Filled from the table on the first call, in table order, and kept until the program ends, so
    // the reference stays valid.
    static const std::vector<std::string> tags = [] {
        std::vector<std::string> out;
        for (const TagSpec& spec : kCampaignTags) out.emplace_back(spec.tag);
        return out;
    }();
    return tags;
}

const std::vector<std::string>& infinitySoldierTags() {
    static const std::vector<std::string> tags = [] {
        std::vector<std::string> out;
        for (const TagSpec& spec : kInfinityTags) out.emplace_back(spec.tag);
        return out;
    }();
    return tags;
}

// Moved into one shared, constant copy, which each template then holds on to.
SoldierTemplates::SoldierTemplates(SoldierTuning tuning)
    : tuning_(std::make_shared<const SoldierTuning>(std::move(tuning))) {}

// An unknown tag gives an empty template, which a caller must test for before running it.
Template SoldierTemplates::forTag(std::string_view tag) const {
    const TagSpec* spec = specOf(tag);
    if (!spec) return {};
    // Copies of the row and of the shared pointer go into the template, not this object, so it
    // still works once the SoldierTemplates is destroyed. registerShipped relies on this.
    const TagSpec s = *spec;
    std::shared_ptr<const SoldierTuning> tuning = tuning_;
    return [s, tuning](GameObject& o) {
        o.setName(s.tag);
        const bool onLedge = s.placement == Placement::Sky || s.placement == Placement::SkyLR ||
                             s.placement == Placement::SkyTB;
        if (!onLedge) {
            buildSoldier(o, *tuning, s.kind, s.placement == Placement::Walking, s.infinity);
            return;
        }
        // The pooled object is now the ledge. The enemy tag, the enemy layer and the combat
        // components go on the child, so code that holds the pooled object must look below it to
        // find the soldier.
        buildLedge(o, *tuning, s.placement);
        GameObject& soldier = o.engine().createObject(s.tag, &o.transform());
        // Never a walker here: a mover of his own would take him off the ledge.
        buildSoldier(soldier, *tuning, s.kind, false, s.infinity);
    };
}

namespace {

// Updates the prefab of a tag the pool already lists and leaves its size alone; other tags are
// appended with the default size. An entry of size 10 keeps its 10 whatever the default is. A
// second call replaces templates and adds no duplicate entries.
void registerTags(combat::ObjectPooler& pool, const SoldierTemplates& templates, const std::vector<std::string>& tags,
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

// Loads the tuning afresh on each call, so registering both modes this way reads the files twice.
// On failure the message goes to both the caller and the log, and the pool is left as it was.
bool registerShipped(combat::ObjectPooler& pool, std::string& error, const std::vector<std::string>& tags, int defaultSize) {
    auto tuning = loadSoldierTuning(assetPath("enemies").string(), assetPath("combat").string());
    if (!tuning.value) {
        error = tuning.error;
        Log::error(error);
        return false;
    }
    // The templates object is a temporary that ends with this statement. The tuning lives on,
    // because each registered template shares it.
    registerTags(pool, SoldierTemplates(std::move(*tuning.value)), tags, defaultSize);
    return true;
}

}  // namespace

// For a caller that has already loaded the tuning: no file is read here, so there is no failure to
// report.
void registerCampaignSoldiers(combat::ObjectPooler& pool, const SoldierTemplates& templates, int defaultSize) {
    registerTags(pool, templates, campaignSoldierTags(), defaultSize);
}

void registerInfinitySoldiers(combat::ObjectPooler& pool, const SoldierTemplates& templates, int defaultSize) {
    registerTags(pool, templates, infinitySoldierTags(), defaultSize);
}

// Chosen over the overload above by its second argument, an error string instead of templates. The
// result must be checked, since false means that no soldier was registered.
bool registerCampaignSoldiers(combat::ObjectPooler& pool, std::string& error, int defaultSize) {
    return registerShipped(pool, error, campaignSoldierTags(), defaultSize);
}

bool registerInfinitySoldiers(combat::ObjectPooler& pool, std::string& error, int defaultSize) {
    return registerShipped(pool, error, infinitySoldierTags(), defaultSize);
}

}  // namespace content
