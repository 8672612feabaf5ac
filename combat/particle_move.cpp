/*
 * Turns the particle about z to match the velocity of its parent's body; a velocity of (1, 1)
 * gives 45 degrees. Without a parent or body it keeps its angle.
 */
#include "combat/particle_move.h"

#include "platform/core/game_object.h"
#include "platform/physics/rigidbody2d.h"

#include <cmath>

namespace combat {

void ParticleMove::update() {
    platform::Transform* parent = transform().parent();
    if (!parent) return;
    const auto* body = parent->gameObject().getComponent<platform::Rigidbody2D>();
    if (!body) return;
    const platform::Vec2 v = body->velocity();
    const platform::Vec3 e = transform().eulerAngles();
    transform().setEulerAngles({e.x, e.y, std::atan2(v.y, v.x) * platform::kRadToDeg});
}

}  // namespace combat
