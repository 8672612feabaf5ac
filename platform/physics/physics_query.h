#pragma once
// Filters and results of the physics world's shape and ray queries.

#include "platform/core/math.h"
#include "platform/physics/collision_matrix.h"

#include <cstdint>

namespace platform {

class Collider2D;

struct QueryFilter {
    std::uint32_t layerMask = kAllLayers;  // bit n: colliders on object layer n count
    bool hitTriggers = true;               // false: trigger colliders are skipped

    static QueryFilter layers(std::uint32_t mask, bool triggers = true) { return {mask, triggers}; }
    bool accepts(int layer, bool isTrigger) const {
        return ((layerMask >> layer) & 1u) != 0 && (hitTriggers || !isTrigger);
    }
};

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point;
    Vec2 normal;
    float distance = 0.0f;  // from the ray's origin, in world units
    float fraction = 0.0f;  // distance / the ray's length

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace platform
