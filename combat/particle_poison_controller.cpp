/*
 * Runs the cloud's countdown in place of the base update, and bursts it into three drops if its
 * enemy dies first.
 */
#include "combat/particle_poison_controller.h"

#include "combat/poison_point_controller.h"
#include "platform/physics/rigidbody2d.h"

#include <array>

namespace combat {

void ParticlePoisonController::update() {
    if (gameObject().isBeingDestroyed()) return;
    timeDestroy -= engine().time().deltaTime;
    // Tested before the timer, so a death in the cloud's last frame still bursts it.
    if (IsEnemyDead) {
        burst();
        engine().destroy(gameObject());
        return;
    }
    if (timeDestroy < 0.0f) engine().destroy(gameObject());
}

void ParticlePoisonController::burst() {
    const platform::Vec3 here = transform().position();
    if (particlePoisonAfter) engine().instantiate(particlePoisonAfter, here);
    if (!particlePointPoison) return;
    static constexpr std::array<platform::Vec2, 3> kDirections = {{{0.0f, 5.0f}, {0.7f, 5.0f}, {-0.7f, 5.0f}}};
    float dropSpeed = 0.0f;
    for (std::size_t i = 0; i < kDirections.size(); ++i) {
        platform::GameObject& drop = engine().instantiate(particlePointPoison, here);
        auto* point = drop.getComponentInChildren<PoisonPointController>(true);
        // The first drop's speed serves all three; without its controller the force is zero. With
        // moveSpeed 30 and a drop speed of 2, the pushes are (0, 300), (42, 300) and (-42, 300).
        if (i == 0 && point) dropSpeed = point->PointPoisonMoveSpeed;
        if (point) point->damageGet = damageGet;
        if (auto* body = drop.getComponentInChildren<platform::Rigidbody2D>(true)) {
            body->addForce(kDirections[i] * moveSpeed * dropSpeed);
        }
    }
}

}  // namespace combat
