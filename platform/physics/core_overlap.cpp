/*
 * Decides whether two shapes overlap by reducing each to a core box or point plus a radius, then
 * comparing the gap between the cores with the summed radii. Shapes that cannot be reduced, and
 * gaps too close to that sum, go to b2TestOverlap, so the shortcut only answers clear cases.
 */
#include "platform/physics/core_overlap.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// How far either side of just touching only GJK decides: well past its rounding, which
// grows with the size of the coordinates.
constexpr float kUnsureBand = 1e-3f;
constexpr float kUnsurePerMetre = 1e-5f;
// A body turned by less than this (in sine) from a quarter turn still holds its boxes along the axes.
constexpr float kTurnTolerance = 1e-6f;

bool alongTheAxes(const b2Rot& q) { return std::fabs(q.s) < kTurnTolerance || std::fabs(q.c) < kTurnTolerance; }
bool finite(b2Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
}  // namespace

bool coreBoxOf(const b2Shape& shape, const b2Transform& at, CoreBox& out) {
    if (shape.GetType() == b2Shape::e_circle) {
        const auto& circle = static_cast<const b2CircleShape&>(shape);
        const b2Vec2 centre = b2Mul(at, circle.m_p);
        out = {centre, centre, circle.m_radius};
        return finite(centre) && std::isfinite(circle.m_radius);
    }
    if (shape.GetType() != b2Shape::e_polygon) return false;
    const auto& polygon = static_cast<const b2PolygonShape&>(shape);
    // Quarter turns swap or flip the sides but keep them along the axes, so the corners' minimum
    // and maximum below still describe the box exactly.
    if (polygon.m_count != 4 || !alongTheAxes(at.q)) return false;
    for (int i = 0; i < 4; ++i) {
        if (polygon.m_normals[i].x != 0.0f && polygon.m_normals[i].y != 0.0f) return false;  // a side askew
    }
    b2Vec2 lower = b2Mul(at, polygon.m_vertices[0]);
    b2Vec2 upper = lower;
    for (int i = 1; i < 4; ++i) {
        const b2Vec2 p = b2Mul(at, polygon.m_vertices[i]);
        lower = b2Min(lower, p);
        upper = b2Max(upper, p);
    }
    out = {lower, upper, polygon.m_radius};
    return finite(lower) && finite(upper);
}

CoreOverlap overlapOfCores(const CoreBox& a, const CoreBox& b) {
    // Gap between the spans on x, zero when they overlap: a ending at 1 and b starting at 1.5 give
    // 0.5.
    const float dx = std::max({0.0f, b.lower.x - a.upper.x, a.lower.x - b.upper.x});
    const float dy = std::max({0.0f, b.lower.y - a.upper.y, a.lower.y - b.upper.y});
    const float distanceSquared = dx * dx + dy * dy;
    const float magnitude = std::max({std::fabs(a.lower.x), std::fabs(a.lower.y), std::fabs(a.upper.x),
                                      std::fabs(a.upper.y), std::fabs(b.lower.x), std::fabs(b.lower.y),
                                      std::fabs(b.upper.x), std::fabs(b.upper.y)});
    // The band widens with the largest coordinate: at 100 m it is 0.001 + 0.001 = 0.002.
    const float band = kUnsureBand + kUnsurePerMetre * magnitude;
    const float reach = a.radius + b.radius;
    // Without the first test, a reach smaller than the band would give a negative difference whose
    // square is positive, and separate shapes could count as touching.
    if (reach > band && distanceSquared < (reach - band) * (reach - band)) return CoreOverlap::Touching;
    if (distanceSquared > (reach + band) * (reach + band)) return CoreOverlap::Apart;
    return CoreOverlap::Unsure;
}

bool shapesOverlap(const b2Shape& a, const b2Transform& atA, const b2Shape& b, const b2Transform& atB) {
    CoreBox coreA;
    CoreBox coreB;
    if (coreBoxOf(a, atA, coreA) && coreBoxOf(b, atB, coreB)) {
        const CoreOverlap overlap = overlapOfCores(coreA, coreB);
        if (overlap != CoreOverlap::Unsure) return overlap == CoreOverlap::Touching;
    }
    return b2TestOverlap(&a, 0, &b, 0, atA, atB);
}

}  // namespace platform
