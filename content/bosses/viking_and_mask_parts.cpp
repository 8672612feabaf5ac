/*
 * Assembles the body that both boss templates build on. addBossFrame comes first: it creates the
 * collider, the hit zones and the figure, and returns pointers to them in BossParts, which the
 * effects and combat steps then take. The fight-range probe and the mover are separate steps
 * because their place among the boss's components matters. Layers come from the shared battlefield
 * tuning, shapes and speeds from the boss's own.
 */
#include "content/bosses/viking_and_mask_parts.h"

#include "combat/enemy_combat.h"
#include "combat/hit_zones.h"
#include "combat/scene_tags.h"
#include "content/enemies/soldier_effects.h"
#include "content/enemies/template_parts.h"
#include "enemies/bosses/boss_check_move.h"
#include "enemies/bosses/boss_move.h"
#include "platform/anim/figure_library.h"
#include "platform/anim/skeleton_renderer.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/sorting_layers.h"

namespace content {

using namespace platform;

GameObject& bossPoint(GameObject& o, const char* name, PointTuning at) { return childPart(o, name, vec(at)); }

// BossShape holds references to the figure name and the zones, so the tuning behind it must live
// through this call. The parts returned belong to `o` and are valid as long as it is.
BossParts addBossFrame(GameObject& o, const SoldierTuning& shared, const BossShape& shape) {
    const BattlefieldTuning& f = shared.field;
    o.setTag(std::string(combat::scene_tags::Enemy));
    o.setLayer(f.enemyMain);
    auto& body = o.addComponent<Rigidbody2D>(BodyType::Kinematic);
    body.setFixedRotation(true);
    // The solid part: it stops the archer's arrows and stands the boss on the ground.
    o.addComponent<BoxCollider2D>(vec(shape.outline.size), vec(shape.outline.centre));

    BossParts parts;
    parts.head = &hitZone(o, combat::hit_zones::Head, f.enemyHead, shape.head);
    parts.torso = &hitZone(o, combat::hit_zones::Body, f.enemyBody, shape.body);
    parts.legs = &hitZone(o, combat::hit_zones::Legs, f.enemyLegs, shape.legs);

    GameObject& figure = childPart(o, "Figure", {0.0f, 0.0f});
    // The figures are drawn facing right; a half turn about y makes them face the archer.
    figure.transform().setLocalEulerAngles({0.0f, 180.0f, 0.0f});
    figure.transform().setLocalScale({shape.scale, shape.scale, 1.0f});
    parts.figure = &figure;
    // Without figure data the boss still gets his collider and zones; parts.animation stays null,
    // and addBossBody then adds no driver.
    if (auto data = enemyFigures(o.engine()).figure(shape.figure)) {
        parts.animation = &figure.addComponent<SkeletonAnimation>(data);
        auto& renderer = figure.addComponent<SkeletonRenderer>();
        renderer.setSortingLayerName(sorting_layer_names::Default);
        renderer.setOrderInLayer(10);
    }
    return parts;
}

void addBossEffects(GameObject& o, const SoldierTuning& shared, const BossParts& parts) {
    addHitEffects(o, shared, {parts.head, parts.torso, parts.legs}, true);
}

// Needs the parts of addBossFrame for the same boss, since the fire particles are tied to his
// torso zone.
void armBossCombat(combat::EnemyCombat& combat, const SoldierTuning& shared, const BossParts& parts,
                   float timeFromDieToDestroyObject) {
    combat.timeFromDieToDestroyObject = timeFromDieToDestroyObject;
    combat.ParticleFire = parts.torso;
    combat.coin = headShotCoinTemplate(shared.feedback);
}

void addBossMove(GameObject& o, const BossMoverTuning& mover) {
    auto& move = o.addComponent<enemies::BossMove>();
    move.moveSpeed = mover.moveSpeed;
    move.baka = mover.baka;
}

void addFightRangeProbe(GameObject& o, const BossProbeTuning& fightRange, std::uint32_t archerLayers) {
    auto& probe = o.addComponent<enemies::BossCheckMove>();
    // The point is a child of the boss, so the probed area travels with him.
    probe.checkPoint = &bossPoint(o, "FightRangeProbe", fightRange.centre);
    probe.checkRange = fightRange.range;
    probe.playerLayer = archerLayers;
}

}  // namespace content
