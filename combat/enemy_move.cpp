/*
 * Walks an enemy along x until something gives him reason to stop. update records whether anything
 * on the player layers is in range, and fixedUpdate uses that latest result along with death,
 * attack, freeze and platform contact to choose between standing and running. SetUp must come
 * first, since without a controller fixedUpdate does nothing.
 */
#include "combat/enemy_move.h"

#include "combat/animation_states.h"
#include "combat/effect_damage.h"
#include "combat/enemy_controller.h"
#include "combat/enemy_links.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"

namespace combat {

void EnemyMove::SetUp() {
    // Looks below this object first and then above it, so the mover may sit on a carrier; body and
    // effects come from the controller's object.
    enemyController = gameObject().getComponentInChildren<EnemyController>(true);
    if (!enemyController) enemyController = gameObject().getComponentInParent<EnemyController>();
    rb = enemyController ? enemyController->gameObject().getComponent<platform::Rigidbody2D>()
                         : gameObject().getComponent<platform::Rigidbody2D>();
    Ed = enemyController ? enemyController->gameObject().getComponent<EffectDamage>() : nullptr;
}

void EnemyMove::update() {
    const platform::Vec3 centre = positionEnemy ? positionEnemy->transform().position() : transform().position();
    IsInAttackRange = platform::PhysicsWorld::of(engine()).overlapCircle(
                          centre.xy(), rangeMove, platform::QueryFilter::layers(player)) != nullptr;
}

void EnemyMove::fixedUpdate() {
    EnemyController* controller = enemyController.get();
    if (!controller) return;
    platform::Rigidbody2D* body = rb.get();
    const bool frozen = Ed && Ed->IsGotArrowIce;
    if (controller->IsEnemyDead || controller->IsAttacking || frozen) {
        transform().setEulerAngles({0.0f, 0.0f, 0.0f});
        // A stagger falls back to lateAnimation, so he stands afterwards; a dead enemy's is left
        // alone.
        if (!controller->IsEnemyDead) controller->lateAnimation = enemy_states::Idle;
        if (body) body->setVelocity({0.0f, 0.0f});
        return;
    }
    if (controller->isArcherDead()) {
        if (body) body->setVelocity({0.0f, 0.0f});
        return;
    }
    const auto* platformBelow = gameObject().getComponentInParent<PlatformContact>();
    if (platformBelow && platformBelow->IsTouchPlayer()) {
        if (body) body->setVelocity({0.0f, 0.0f});
        return;
    }
    if (IsInAttackRange) {
        controller->lateAnimation = enemy_states::Idle;
        if (body) body->setVelocity({0.0f, 0.0f});
        return;
    }
    controller->currentState = enemy_states::Run;
    transform().setEulerAngles({0.0f, 0.0f, 0.0f});
    // The sign of facingDirection gives the way: moveSpeed 2 with -1 yields -2 along x.
    if (body) body->setVelocity({moveSpeed * static_cast<float>(facingDirection), 0.0f});
}

}  // namespace combat
