#pragma once
// The physics tests' look at the world's Box2D side and at what it holds to be touching.

#include "platform/physics/collider2d.h"
#include "platform/physics/physics_world.h"

#include <box2d/box2d.h>

namespace platform {

struct PhysicsWorldProbe {
    static b2World& box2d(PhysicsWorld& world) { return *world.world_; }
    static bool touching(const PhysicsWorld& world, const Collider2D& a, const Collider2D& b) {
        const PairSet& pairs = world.previousTouching_;  // after a step: the pairs touching now
        return pairs.contains(PhysicsWorld::pairKey(a, b, true)) || pairs.contains(PhysicsWorld::pairKey(a, b, false));
    }
};

}  // namespace platform
