#pragma once
// How the throwers and bowmen send a missile: the reach to the archer, the level's random
// jitter on the throw, and the launch from the arrow pool with the thrower's damage and a
// velocity along the launch vector.

#include "platform/core/game_object.h"
#include "platform/core/math.h"

#include <string_view>

namespace combat {
class EnemyCombat;
}

namespace enemies {

// Whole-number jitter, both bounds included.
struct JitterRange {
    int min = 0;
    int max = 0;
};

JitterRange axeJitter(int level);
JitterRange javelinJitter(int level);

// The horizontal reach r = sqrt(D^2 - h^2), D the distance from the weapon's end point to the
// archer and h the thrower's height over him. When h exceeds D (the thrower straight above)
// the reach is 0, so only the jitter and the speed floor are left.
float reachTo(platform::Vec3 endPoint, platform::Vec3 thrower, platform::Vec3 archer);

// The speed factor of a throw: reach plus a jitter drawn for the level, never below `floor`.
float throwSpeedFactor(combat::EnemyCombat& thrower, float reach, JitterRange jitter, float floor);

// Takes a missile of `tag` from the scene's arrow pool at `from` with rotation `euler`,
// arms it again, gives it the thrower's attack damage and the velocity
// launch.xy * speedFactor * attackPowerBonus. Null when the pool has no such missile.
platform::GameObject* launchMissile(combat::EnemyCombat& thrower, std::string_view tag, platform::Vec3 from,
                                    platform::Vec3 euler, platform::Vec3 launch, float speedFactor);

}  // namespace enemies
