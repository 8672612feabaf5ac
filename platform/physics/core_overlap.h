#pragma once
// What b2TestOverlap would say of two shapes, told without running GJK when it is certain:
// for circles and for boxes lying along the axes (the zones, stop areas and ground of the
// game), the distance between their cores is plain arithmetic, and b2TestOverlap calls two
// shapes touching when their cores are closer than the sum of their radii. Within a
// millimetre or so of that distance only b2TestOverlap itself can tell. For the physics
// world's own searches; game code never sees Box2D.

#include <box2d/box2d.h>

namespace platform {

// A shape's core in world space (a box along the axes, or a point) and its skin.
struct CoreBox {
    b2Vec2 lower;
    b2Vec2 upper;
    float radius = 0.0f;
};

// The core of a circle, or of a four-sided polygon with axis-aligned sides on a body that
// is not turned (or turned by quarter turns); false for any other shape, and for one
// placed where the coordinates are not finite numbers.
bool coreBoxOf(const b2Shape& shape, const b2Transform& at, CoreBox& out);

enum class CoreOverlap { Apart, Touching, Unsure };

// Touching or Apart when b2TestOverlap certainly says so; Unsure near the edge.
CoreOverlap overlapOfCores(const CoreBox& a, const CoreBox& b);

// b2TestOverlap(a, b), from the cores when that is certain.
bool shapesOverlap(const b2Shape& a, const b2Transform& atA, const b2Shape& b, const b2Transform& atB);

}  // namespace platform
