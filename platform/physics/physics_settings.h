#pragma once
// Settings of the physics world, fixed at scene set-up.

#include "platform/core/math.h"
#include "platform/physics/collision_matrix.h"

#include <cstdint>

namespace platform {

struct PhysicsSettings {
    Vec2 gravity{0.0f, -9.81f};
    int velocityIterations = 8;
    int positionIterations = 3;
    // A ray that starts inside a collider hits it at distance 0.
    bool queriesStartInColliders = true;
    // The layers whose colliders answer pointer presses.
    std::uint32_t pointerLayers = kAllLayers;
    bool allowSleeping = true;
};

}  // namespace platform
