/*
 * Assembles the masked boss from his own tuning and the numbers shared with the soldiers.
 * addBossBody runs first, because the aim, the combat component and the effects need the parts it
 * returns. The upper body is a child of its own that carries the firing points, so leaning it
 * turns the start and the direction of the shot together. The template's closure holds a shared
 * pointer that keeps the tuning alive.
 */
#include "content/bosses/mask_template.h"

#include "content/bosses/viking_and_mask_parts.h"
#include "content/enemies/template_parts.h"
#include "enemies/bosses/secret_mask_body_part.h"
#include "enemies/bosses/secret_mask_boss_combat.h"
#include "enemies/bosses/secret_mask_boss_controller.h"
#include "enemies/bosses/secret_mask_boss_stat.h"
#include "enemies/foot/upper_body_aim.h"

namespace content {

using namespace platform;

namespace {

void buildMask(GameObject& o, const VikingAndMaskTuning& t) {
    const MaskTuning& m = t.mask;
    const SoldierTuning& shared = t.shared;
    const std::uint32_t archer = shared.field.archerLayers();
    const BossParts parts =
        addBossBody<enemies::SecretMaskBossBodyPart>(o, shared, {m.figure, m.scale, m.outline, m.head, m.body, m.legs});
    // The firing points hang from this pivot, so their offsets count from it and not from his
    // feet: with aimPivotY 1.2 and a release y of 0.3, a level shot starts 1.5 up.
    GameObject& upper = childPart(o, "UpperBody", {0.0f, m.aimPivotY});
    auto& aim = upper.addComponent<enemies::UpperBodyAim>();
    aim.figure = parts.animation;

    auto& stat = o.addComponent<enemies::SecretBossStat>();
    stat.healthLevel0 = m.healthLevel0;
    stat.damageLevel0 = m.damageLevel0;
    stat.attackSpeed = m.attackSpeed;
    stat.dropBowPercent = m.dropBowPercent;

    addFightRangeProbe(o, m.fightRange, archer);
    auto& controller = o.addComponent<enemies::SecretMaskBossController>();
    // The upper body first: the base levels it at every spawn.
    controller.arrEnemyPart = {&upper};
    controller.arrSecretMaskBossBodyPart = {parts.figure};
    controller.upperBody = &upper;
    controller.timeKnockBackSet = m.timeKnockBackSet;
    controller.timeWaitAttackSet = m.timeWaitAttackSet;
    controller.timeWaitInstantiateArrowSet = m.timeWaitInstantiateArrowSet;
    controller.timeRotateSet = m.timeRotateSet;
    controller.minRandom = m.minRandom;
    controller.maxRandom = m.maxRandom;
    controller.timeIntroSet = m.timeIntroSet;
    controller.timeDropBowSet = m.timeDropBowSet;
    controller.timeJumpSet = m.timeJumpSet;
    controller.timeWaitAttackSwordSet = m.timeWaitAttackSwordSet;
    controller.timeBetweenDropCamera = m.timeBetweenDropCamera;
    controller.jumpSpeed = m.jumpSpeed;
    controller.runSpeed = m.runSpeed;
    controller.checkAttackPoint = &bossPoint(o, "AttackRangeProbe", m.attackRange.centre);
    controller.checkAttackRange = m.attackRange.range;
    controller.playerLayerMask = archer;
    controller.checkGroundPoint = &bossPoint(o, "GroundProbe", m.groundProbe.centre);
    controller.checkGroundRange = m.groundProbe.range;
    // The ground is stored as a layer number and has to be shifted into a mask, while archer
    // already is one.
    controller.ground = 1u << shared.field.ground;
    addBossMove(o, m.mover);

    auto& combat = o.addComponent<enemies::SecretMaskBossCombat>();
    armBossCombat(combat, shared, parts, m.timeFromDieToDestroyObject);
    combat.startPoint = &childPart(upper, "FirePoint", vec(m.release));
    combat.endPoint = &childPart(upper, "FireEnd", vec(m.releaseEnd));
    // The strike point hangs from the boss himself, not from the upper body, so his lean does not
    // move it.
    combat.attackPoint = &bossPoint(o, "StrikePoint", m.strike.centre);
    combat.attackRange = m.strike.range;
    combat.playerLayer = archer;
    addBossEffects(o, shared, parts);
}

}  // namespace

Template maskTemplate(std::shared_ptr<const VikingAndMaskTuning> tuning) {
    return [tuning](GameObject& o) {
        o.setName("SecretMaskBoss");
        buildMask(o, *tuning);
    };
}

}  // namespace content
