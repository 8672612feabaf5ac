/*
 * Builds rotations from Euler angles and inverts affine transforms; vectors are columns, so the
 * rightmost factor of a product acts first.
 */
#include "platform/core/math.h"

namespace platform {

Mat3 Mat3::fromEulerDegrees(Vec3 euler) {
    const float cx = std::cos(euler.x * kDegToRad), sx = std::sin(euler.x * kDegToRad);
    const float cy = std::cos(euler.y * kDegToRad), sy = std::sin(euler.y * kDegToRad);
    const float cz = std::cos(euler.z * kDegToRad), sz = std::sin(euler.z * kDegToRad);
    Mat3 rx, ry, rz;
    // Each matrix starts as the identity, so only the four entries of its turning plane are set.
    rx.m[1][1] = cx; rx.m[1][2] = -sx; rx.m[2][1] = sx; rx.m[2][2] = cx;
    ry.m[0][0] = cy; ry.m[0][2] = sy; ry.m[2][0] = -sy; ry.m[2][2] = cy;
    rz.m[0][0] = cz; rz.m[0][1] = -sz; rz.m[1][0] = sz; rz.m[1][1] = cz;
    // z first, then x, then y.
    return ry * rx * rz;
}

Affine Affine::inverse() const {
    const auto& a = linear.m;
    const float det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
                      a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                      a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    Affine r;
    // A scale of 0 on one axis cannot be undone; the result then keeps the identity as its linear
    // part and only reverses the translation.
    if (std::fabs(det) < 1e-12f) {
        r.translation = {-translation.x, -translation.y, -translation.z};
        return r;
    }
    const float inv = 1.0f / det;
    auto& b = r.linear.m;
    b[0][0] = (a[1][1] * a[2][2] - a[1][2] * a[2][1]) * inv;
    b[0][1] = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) * inv;
    b[0][2] = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) * inv;
    b[1][0] = (a[1][2] * a[2][0] - a[1][0] * a[2][2]) * inv;
    b[1][1] = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) * inv;
    b[1][2] = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) * inv;
    b[2][0] = (a[1][0] * a[2][1] - a[1][1] * a[2][0]) * inv;
    b[2][1] = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) * inv;
    b[2][2] = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) * inv;
    // From p = L * q + t follows q = inverse(L) * p - inverse(L) * t. Scale 2 with translation 6
    // thus inverts to scale 0.5 with translation -3.
    Vec3 t = r.linear * translation;
    r.translation = {-t.x, -t.y, -t.z};
    return r;
}

}  // namespace platform
