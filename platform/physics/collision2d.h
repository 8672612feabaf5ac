#pragma once
// What a component learns when one of its colliders starts touching another:
// always told from the receiver's side ("me versus other").

#include "platform/core/math.h"

#include <array>

namespace platform {

class Collider2D;
class GameObject;
class Rigidbody2D;

struct ContactPoint2D {
    Vec2 point;   // world position of the contact
    Vec2 normal;  // unit normal, pointing from the other collider towards mine
};

struct Collision2D {
    Collider2D* collider = nullptr;       // the other collider
    Collider2D* otherCollider = nullptr;  // my collider that was touched
    Rigidbody2D* rigidbody = nullptr;     // the other collider's body (none for a static collider)
    GameObject* gameObject = nullptr;     // the other collider's object
    std::array<ContactPoint2D, 2> contacts{};
    int contactCount = 0;
    // The other side's velocity at the contact minus mine, when the contact began.
    Vec2 relativeVelocity;
};

}  // namespace platform
