/*
 * Turns the loaded tuning into a function that fits out a game object as the Viking. The body is
 * made first, because the figure and parts it returns are handed on to the controller, the combat
 * and the effects. The probes and the strike are circles that look for the archer's layers.
 */
#include "content/bosses/viking_template.h"

#include "combat/scene_tags.h"
#include "content/bosses/viking_and_mask_parts.h"
#include "content/enemies/template_parts.h"
#include "enemies/bosses/viking_body_part.h"
#include "enemies/bosses/viking_boss_combat.h"
#include "enemies/bosses/viking_boss_controller.h"
#include "enemies/bosses/viking_boss_stat.h"
#include "enemies/bosses/viking_shield.h"
#include "platform/physics/polygon_collider2d.h"

#include <utility>
#include <vector>

namespace content {

using namespace platform;

namespace {

// The outline's points are relative to the "Shield" child, which stands at shieldCentre, so moving
// the centre moves the whole outline with it.
void addShield(GameObject& o, const VikingTuning& v) {
    GameObject& shield = bossPoint(o, "Shield", v.shieldCentre);
    // A solid outline the arrows stick in, found by their probes on its own layer.
    shield.setTag(std::string(combat::scene_tags::ShieldEnemy));
    shield.setLayer(v.shieldLayer);
    std::vector<Vec2> outline;
    for (const PointTuning& p : v.shieldOutline) outline.push_back(vec(p));
    auto& collider = shield.addComponent<PolygonCollider2D>(std::move(outline));
    auto& blocker = shield.addComponent<enemies::VikingShield>();
    blocker.countAttack = v.countAttack;
    // The blocker points at the collider on its own object, so the collider has to be added before
    // it.
    blocker.shieldCollider = &collider;
}

void buildViking(GameObject& o, const VikingAndMaskTuning& t) {
    const VikingTuning& v = t.viking;
    const SoldierTuning& shared = t.shared;
    // One mask serves the fight-range probe, the controller and the combat, so the three search
    // the same layers.
    const std::uint32_t archer = shared.field.archerLayers();
    const BossParts parts =
        addBossBody<enemies::BodyPartVikingBoss>(o, shared, {v.figure, v.scale, v.outline, v.head, v.body, v.legs});
    // The driver is looked up on the figure that addBossBody made; if there is none, the skin is
    // simply not set.
    if (auto* driver = parts.figure->getComponent<enemies::BodyPartVikingBoss>()) driver->shieldlessSkin = v.shieldlessSkin;
    addShield(o, v);

    auto& stat = o.addComponent<enemies::VikingBossStat>();
    stat.healthLevel0 = v.healthLevel0;
    stat.damageLevel0 = v.damageLevel0;
    stat.attackSpeed = v.attackSpeed;

    addFightRangeProbe(o, v.fightRange, archer);
    auto& controller = o.addComponent<enemies::VikingBossController>();
    controller.arrBodyPartViking = {parts.figure};
    controller.timeKnockBackSet = v.timeKnockBackSet;
    controller.timeWaitAttackSet = v.timeWaitAttackSet;
    controller.timeDropShieldSet = v.timeDropShieldSet;
    controller.timeSmileSet = v.timeSmileSet;
    controller.timeBetweenDropCamera = v.timeBetweenDropCamera;
    // This circle and the combat's StrikePoint below have their own centres and radii in the file,
    // so changing one leaves the other as it was.
    controller.checkAttackPoint = &bossPoint(o, "AttackRangeProbe", v.attackRange.centre);
    controller.checkAttackRange = v.attackRange.range;
    controller.playerLayer = archer;
    controller.chargeSpeed = v.chargeSpeed;
    controller.moveSpeedShield = v.moveSpeedShield;
    controller.moveSpeedNoShield = v.moveSpeedNoShield;
    addBossMove(o, v.mover);

    auto& combat = o.addComponent<enemies::VikingBossCombat>();
    armBossCombat(combat, shared, parts, v.timeFromDieToDestroyObject);
    combat.attackPoint = &bossPoint(o, "StrikePoint", v.strike.centre);
    combat.attackRange = v.strike.range;
    combat.playerLayer = archer;
    addBossEffects(o, shared, parts);
}

}  // namespace

Template vikingTemplate(std::shared_ptr<const VikingAndMaskTuning> tuning) {
    // The shared pointer is captured by value, so the tuning lives as long as the template or a
    // copy of it, and every object built reads the same constant numbers.
    return [tuning](GameObject& o) {
        o.setName("VikingBoss");
        buildViking(o, *tuning);
    };
}

}  // namespace content
