/*
 * Drives the body's horizontal speed each frame with the controller and body that SetUp looked up,
 * doing nothing while either is missing.
 */
#include "enemies/bosses/boss_move.h"

#include "combat/enemy_controller.h"
#include "platform/core/game_object.h"
#include "platform/physics/rigidbody2d.h"

namespace enemies {

void BossMove::SetUp() {
    facingDirection = -1;
    enemyController = gameObject().getComponentInChildren<combat::EnemyController>(true);
    if (!enemyController) enemyController = gameObject().getComponentInParent<combat::EnemyController>();
    // With a controller, the body is the one beside it, which may sit on a parent or child of this
    // object.
    rb = enemyController ? enemyController->gameObject().getComponent<platform::Rigidbody2D>()
                         : gameObject().getComponent<platform::Rigidbody2D>();
}

void BossMove::update() {
    combat::EnemyController* controller = enemyController.get();
    platform::Rigidbody2D* body = rb.get();
    if (!controller || !body) return;
    if (controller->IsEnemyDead || controller->isArcherDead()) return;
    const platform::Vec2 velocity = body->velocity();
    if (IsStop) {
        if (!baka) body->setVelocity({0.0f, velocity.y});
        return;
    }
    // With the defaults 7 and -1 this is -7, towards the left.
    body->setVelocity({moveSpeed * static_cast<float>(facingDirection), velocity.y});
}

}  // namespace enemies
