/*
 * Every write goes to both layers' rows, so a lookup gives the same answer whichever layer is
 * named first.
 */
#include "platform/physics/collision_matrix.h"

namespace platform {

void CollisionMatrix::setCollides(int layerA, int layerB, bool collide) {
    if (!valid(layerA) || !valid(layerB)) return;
    auto& a = rows_[static_cast<std::size_t>(layerA)];
    auto& b = rows_[static_cast<std::size_t>(layerB)];
    if (collide) {
        a |= 1u << layerB;
        b |= 1u << layerA;
    } else {
        a &= ~(1u << layerB);
        b &= ~(1u << layerA);
    }
}

void CollisionMatrix::setMask(int layer, std::uint32_t mask) {
    if (!valid(layer)) return;
    // Zero bits are written too, so pairs absent from the mask stop colliding.
    for (int other = 0; other < kLayerCount; ++other) setCollides(layer, other, (mask >> other) & 1u);
}

}  // namespace platform
