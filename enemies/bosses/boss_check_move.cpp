/*
 * Tests one circle per call, reading the centre afresh so that it follows a moving check point.
 */
#include "enemies/bosses/boss_check_move.h"

#include "platform/physics/physics_world.h"

namespace enemies {

void BossCheckMove::CheckMove() {
    const platform::Vec3 centre = checkPoint ? checkPoint->transform().position() : transform().position();
    IsOnRangeFight = platform::PhysicsWorld::of(engine()).overlapCircle(
                         centre.xy(), checkRange, platform::QueryFilter::layers(playerLayer)) != nullptr;
}

}  // namespace enemies
