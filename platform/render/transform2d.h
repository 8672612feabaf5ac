#pragma once
// A 2D affine map p' = M p + t, used to carry shapes from an object's local
// space to the screen's reference pixels.

#include "platform/core/math.h"

#include <cmath>

namespace platform {

struct Transform2D {
    // Column-major 2x2 linear part: p' = (a*x + c*y + tx, b*x + d*y + ty).
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f;
    float tx = 0.0f, ty = 0.0f;

    static constexpr Transform2D identity() { return {}; }
    static constexpr Transform2D translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static constexpr Transform2D scaling(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    static Transform2D rotation(float degrees) {
        const float r = degrees * kDegToRad, cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }
    // The xy-plane part of a world transform (rotations about x and y fold into it,
    // so a half turn about y mirrors the figure).
    static constexpr Transform2D fromAffine(const Affine& m) {
        return {m.linear.m[0][0], m.linear.m[1][0], m.linear.m[0][1], m.linear.m[1][1], m.translation.x,
                m.translation.y};
    }

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    constexpr Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // this after o: (this * o).apply(p) == this->apply(o.apply(p)).
    constexpr Transform2D operator*(const Transform2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    constexpr float determinant() const { return a * d - b * c; }
    // The factor lengths grow by on average (the square root of the area factor).
    float averageScale() const { return std::sqrt(std::fabs(determinant())); }
    constexpr bool isIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }
};

}  // namespace platform
