#pragma once
// The drag that sends an arrow from the bow to a point: a drag of length d launches along its
// own direction at d times the bow's power, and the arrow falls under gravity. Among the two
// arcs through the point the flatter one is taken, as a player would aim.

#include "platform/core/math.h"

#include <optional>

namespace content {

struct LaunchRules {
    float power = 1.0f;     // shot speed per unit of drag
    float gravity = 9.81f;  // downwards, positive
    float minDrag = 3.0f;   // shorter drags shoot nothing
    float maxDrag = 20.0f;  // longer drags shoot no harder
    float minAimX = 0.3f;   // the bow turns no steeper than this level share of the aim
};

// The flatter launch angle (radians) that passes through `offset` (target minus bow) at
// `speed`; empty when that speed cannot reach it.
std::optional<float> flatLaunchAngle(platform::Vec2 offset, float speed, float gravity);

// The drag (release minus press, world units) that hits `target` from `bow`: the preferred
// length when it reaches, else the shortest longer one that does, up to the rules' maximum.
// Empty for a point behind the bow or out of reach.
std::optional<platform::Vec2> dragToHit(platform::Vec2 bow, platform::Vec2 target, float preferredDrag,
                                        const LaunchRules& rules);

// Seconds an arrow launched by `drag` takes to cover `distanceX` along x.
float flightSeconds(platform::Vec2 drag, float distanceX, const LaunchRules& rules);

}  // namespace content
