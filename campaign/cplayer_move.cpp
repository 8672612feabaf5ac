/*
 * Sets the body's horizontal velocity anew on each update from the controller's walking flag;
 * vertical velocity is overwritten with zero too.
 */
#include "campaign/cplayer_move.h"

#include "campaign/cplayer_controller.h"
#include "platform/core/game_object.h"
#include "platform/physics/rigidbody2d.h"

namespace campaign {

void CplayerMove::start() {
    playerController = CPlayerController::Instance();
    // Read once here: a later change to the controller's speed does not reach this copy.
    if (playerController) moveSpeed = playerController->moveSpeed;
    rb = gameObject().getComponent<platform::Rigidbody2D>();
}

void CplayerMove::update() {
    platform::Rigidbody2D* body = rb.get();
    if (!body) return;
    const CPlayerController* player = playerController.get();
    if (player && player->IsMoving) {
        body->setVelocity({moveSpeed * static_cast<float>(facingDirection), 0.0f});
    } else {
        body->setVelocity({0.0f, 0.0f});
    }
}

}  // namespace campaign
