/*
 * Builds both GodFather forms as pool templates: a tag picks a builder, and the builder fills a
 * bare object with components whose fields come from the tuning. Both builders start with
 * buildFrame, which makes the body, figure, hit zones and throw points, and then wire those
 * objects into the form's own stat, controller and combat components. The templates share
 * ownership of one constant tuning, so they keep working after the GodFatherTemplates that made
 * them is gone.
 */
#include "content/bosses/godfather_templates.h"

#include "combat/check_ground.h"
#include "combat/scene_tags.h"
#include "content/bosses/godfather_parts.h"
#include "content/enemies/template_parts.h"
#include "enemies/bosses/boss_check_move.h"
#include "enemies/bosses/boss_move.h"
#include "enemies/bosses/godfather20_combat.h"
#include "enemies/bosses/godfather20_controller.h"
#include "enemies/bosses/godfather20_stat.h"
#include "enemies/bosses/godfather_enemy_combat.h"
#include "enemies/bosses/godfather_enemy_controller.h"
#include "enemies/bosses/godfather_enemy_stat.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/rigidbody2d.h"

#include <algorithm>

namespace content {

using namespace platform;

namespace {

// Each string is pool tag, lookup key and object name at once, so a change here also has to be
// made wherever a pool lists the tag.
constexpr const char* kWave15 = "GodFatherWave15";
constexpr const char* kWave20 = "GodFatherWave20";

// What both forms share: the body, the figure, the zones and the throw points.
struct Frame {
    // Borrowed pointers to parts made during the build; Frame owns none of them and lives only as
    // long as the builder's call.
    GameObject* pivot = nullptr;
    GameObject* figure = nullptr;
    GodFatherZones zones;
    GameObject* from = nullptr;
    GameObject* end = nullptr;
};

Frame buildFrame(GameObject& o, const GodFatherLook& look, PointTuning from, PointTuning end, const BattlefieldTuning& f) {
    o.setTag(std::string(combat::scene_tags::Enemy));
    o.setLayer(f.enemyMain);
    // A kinematic body is not moved by gravity or contact forces, so his walk and his fall have to
    // be driven by the boss code. The box added next is raised by half its height, which puts its
    // lower edge at his feet: a solid 3 high spans y 0 to 3.
    o.addComponent<Rigidbody2D>(BodyType::Kinematic).setFixedRotation(true);
    // The solid part, as the soldiers have: it lands him on the ground and stops the archer's arrows.
    o.addComponent<BoxCollider2D>(vec(look.solid), Vec2{0.0f, look.solid.y * 0.5f});
    Frame frame;
    // The base levels its first part at every spawn (an aiming part for the soldiers); the
    // GodFather does not aim, and his figure keeps its half turn towards the archer.
    frame.pivot = &childPart(o, "Pivot", {0.0f, 0.0f});
    frame.figure = &godFatherFigure(o, look);
    frame.zones = godFatherZones(o, look, f);
    // The two throw points only make sense as a pair: the line between them gives the throw its
    // direction, and the tuning loader refuses equal points.
    frame.from = &childPart(o, "ThrowPoint", vec(from));
    frame.end = &childPart(o, "ThrowEnd", vec(end));
    return frame;
}

// A template lets one function fill either form's stat type, as long as the type has these three
// fields.
template <class Stat>
void fillStats(Stat& stat, const GodFatherStats& s) {
    stat.healthLevel0 = s.healthLevel0;
    stat.healthPerLevel = s.healthPerLevel;
    stat.damageLevel0 = s.damageLevel0;
}

void buildWave15(GameObject& o, const GodFatherTuning& t) {
    const GodFather15Tuning& g = t.wave15;
    const BattlefieldTuning& f = t.shared.field;
    const Frame frame = buildFrame(o, g.look, g.throwFrom, g.throwEnd, f);
    fillStats(o.addComponent<enemies::GodFatherEnemyStat>(), g.stats);

    auto& c = o.addComponent<enemies::GodFatherEnemyController>();
    // The order matters: the pivot takes the levelling meant for the first part, so the figure has
    // to stay second.
    c.arrEnemyPart = {frame.pivot, frame.figure};
    c.arrGodFatherBodyPart = {frame.figure};
    c.timeWaitAttackSet = g.stats.timeWaitAttackSet;
    c.timeWaitInstantiateArrowSet = g.stats.timeWaitInstantiateArrowSet;
    c.dizzyTransform = &childPart(o, "DizzyPoint", vec(g.dizzyPoint));
    c.dizzyGO = dizzyStarsTemplate(g.dizzyLifetime);
    // There are two separate probes for the archer layers: this one belongs to the controller, and
    // FightPoint further down belongs to BossCheckMove. Each has its own centre and range in the
    // tuning.
    c.checkRangeStopPoint = &childPart(o, "StopPoint", vec(g.stopPoint));
    c.checkRangeStopRange = g.stopRange;
    c.playerLayer = f.archerLayers();
    c.timeWaitIntroSet = g.timeWaitIntroSet;
    c.timeWaitGrowlSet = g.timeWaitGrowlSet;
    c.timeWaitDizzySet = g.timeWaitDizzySet;
    c.timeWaitDeactivateSet = g.timeWaitDeactivateSet;
    c.timeBetweenDropCameraMoveSet = g.timeBetweenDropCameraMoveSet;
    c.timeBetweenDropCameraGrowlSet = g.timeBetweenDropCameraGrowlSet;
    c.timeBetweenDropCamera = g.timeBetweenDropCamera;
    c.moveSpeedWalk = g.moveSpeedWalk;
    c.moveSpeedDizzyRun = g.moveSpeedDizzyRun;

    auto& combat = o.addComponent<enemies::GodFatherEnemyCombat>();
    combat.timeFromDieToDestroyObject = g.stats.timeFromDieToDestroyObject;
    combat.startPoint = frame.from;
    combat.endPoint = frame.end;
    combat.rockGO = godFatherRockTemplate(g.rock, f);
    // Comes after the zones and the combat component, because it needs both.
    addGodFatherEffects(o, combat, t.shared, frame.zones);

    auto& probe = o.addComponent<enemies::BossCheckMove>();
    probe.checkPoint = &childPart(o, "FightPoint", vec(g.fightPoint));
    probe.checkRange = g.fightRange;
    probe.playerLayer = f.archerLayers();
    // The same tuning number as the controller's moveSpeedWalk, so both components start with one
    // walking speed.
    o.addComponent<enemies::BossMove>().moveSpeed = g.moveSpeedWalk;
}

void buildWave20(GameObject& o, const GodFatherTuning& t) {
    const GodFather20Tuning& g = t.wave20;
    const BattlefieldTuning& f = t.shared.field;
    const Frame frame = buildFrame(o, g.look, g.throwFrom, g.throwEnd, f);
    fillStats(o.addComponent<enemies::GodFather20Stat>(), g.stats);
    // The probe looks before the controller reads it, in the same frame.
    auto& ground = o.addComponent<combat::CheckGround>();
    ground.checkPoint = &childPart(o, "GroundPoint", vec(g.groundPoint));
    ground.checkRange = g.groundRange;
    // The field takes a bit mask, not a layer number: a ground layer of 8 becomes 1u << 8, which
    // is 256.
    ground.groundLayer = 1u << f.ground;


    auto& c = o.addComponent<enemies::GodFather20Controller>();
    c.arrEnemyPart = {frame.pivot, frame.figure};
    c.arrGodFatherBodyPart = {frame.figure};
    c.timeWaitAttackSet = g.stats.timeWaitAttackSet;
    c.timeWaitInstantiateArrowSet = g.stats.timeWaitInstantiateArrowSet;
    const PowerBar bar = godFatherPowerBar(o, g.powerBarPoint, g.powerBarSize);
    c.power = bar.fill;
    c.bgPower = bar.background;
    c.platform = godFatherPlatformTemplate(g.platformSize, g.platformTop);
    c.timeWaitIntroSet = g.timeWaitIntroSet;
    c.timeWaitStartIntroSet = g.timeWaitStartIntroSet;
    c.timeWaitAttackSkillSet = g.timeWaitAttackSkillSet;
    c.timeWaitNextAttackSkillSet = g.timeWaitNextAttackSkillSet;
    c.timeGotPowerLowHPSet = g.timeGotPowerLowHPSet;
    c.timeBetweenDropCameraMoveSet = g.timeBetweenDropCameraMoveSet;
    c.timeBetweenDropCameraGrowlSet = g.timeBetweenDropCameraGrowlSet;
    c.timeBetweenDropCamera = g.timeBetweenDropCamera;
    c.dropSpeed = g.dropSpeed;

    auto& combat = o.addComponent<enemies::GodFather20Combat>();
    combat.timeFromDieToDestroyObject = g.stats.timeFromDieToDestroyObject;
    combat.startPoint = frame.from;
    combat.endPoint = frame.end;
    combat.rockGO = godFatherRockTemplate(g.rock, f);
    combat.timeSetUpShowInviSet = g.timeSetUpShowInviSet;
    combat.timeBetweenTwoTimeDropSKillSet = g.timeBetweenTwoTimeDropSKillSet;
    combat.attackSkillPoint = &childPart(o, "BarragePoint", vec(g.barragePoint));
    combat.moveSpeedSkill = g.moveSpeedSkill;
    addGodFatherEffects(o, combat, t.shared, frame.zones);
}

}  // namespace

const std::vector<std::string>& godFatherTags() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid. The order here is also the order in which addGodFatherTemplates appends missing
    // pools.
    static const std::vector<std::string> tags = {kWave15, kWave20};
    return tags;
}

GodFatherTemplates::GodFatherTemplates(GodFatherTuning tuning)
    : tuning_(std::make_shared<const GodFatherTuning>(std::move(tuning))) {}

Template GodFatherTemplates::forTag(std::string_view tag) const {
    const bool wave15 = tag == kWave15;
    // Any other tag leaves here with an empty template, so below this line a false wave15 can only
    // mean the wave-20 form.
    if (!wave15 && tag != kWave20) return {};
    // The closure needs its own shared pointer. Using tuning_ inside it would capture this
    // instead, and the template would dangle once this object is destroyed.
    std::shared_ptr<const GodFatherTuning> tuning = tuning_;
    return [wave15, tuning](GameObject& o) {
        o.setName(wave15 ? kWave15 : kWave20);
        if (wave15) {
            buildWave15(o, *tuning);
        } else {
            buildWave20(o, *tuning);
        }
    };
}

// Replaces or appends per tag. With GodFatherWave15 already listed at size 3 and a defaultSize of
// 1, that pool keeps its 3 and gets the new prefab, while a GodFatherWave20 pool of size 1 is
// added. A second call finds both tags and adds no duplicates.
void addGodFatherTemplates(combat::ObjectPooler& pool, const GodFatherTemplates& templates, int defaultSize) {
    for (const std::string& tag : godFatherTags()) {
        // The search is repeated for each tag because push_back may invalidate iterators into the
        // list. It stops at the first match, so only the first entry of a tag listed twice gets
        // the prefab.
        auto listed = std::find_if(pool.pools.begin(), pool.pools.end(), [&](const combat::Pool& p) { return p.tag == tag; });
        if (listed != pool.pools.end()) {
            listed->prefab = templates.forTag(tag);
        } else {
            pool.pools.push_back({tag, templates.forTag(tag), defaultSize});
        }
    }
}

}  // namespace content
