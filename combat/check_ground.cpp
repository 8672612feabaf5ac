/*
 * Refreshes IsTouchGround at each update with an overlap circle around checkPoint, or around the
 * object itself when checkPoint is unset.
 */
#include "combat/check_ground.h"

#include "platform/core/engine.h"
#include "platform/physics/physics_world.h"

namespace combat {

void CheckGround::update() {
    const platform::Vec3 at = checkPoint ? checkPoint->transform().position() : transform().position();
    IsTouchGround = platform::PhysicsWorld::of(engine()).overlapCircle(
                        at.xy(), checkRange, platform::QueryFilter::layers(groundLayer)) != nullptr;
}

}  // namespace combat
