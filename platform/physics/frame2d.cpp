/*
 * Splits an object's plane transform into a rigid pose for the body and a remainder for its
 * shapes. bodyPoseOf() takes position and angle, and relativeFrame() undoes that pose on a
 * collider's world map, leaving scale, mirror and offset.
 */
#include "platform/physics/frame2d.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// The allowance grows with the values: at 100 against 100, a tolerance of 1e-5 permits about
// 0.002.
bool near(float a, float b, float tolerance) { return std::fabs(a - b) <= tolerance * (1.0f + std::fabs(a) + std::fabs(b)); }

float wrappedAngleDifference(float a, float b) {
    // remainder() takes the short way round: 3.1 and -3.1 differ by about 0.083, not 6.2.
    float d = std::remainder(a - b, 2.0f * kPi);
    return std::fabs(d);
}
}  // namespace

bool Pose2D::nearlyEquals(const Pose2D& o, float tolerance) const {
    return near(position.x, o.position.x, tolerance) && near(position.y, o.position.y, tolerance) &&
           wrappedAngleDifference(angle, o.angle) <= tolerance;
}

bool Pose2D::isFinite() const {
    return std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(angle);
}

float Frame2D::maxAxisScale() const {
    const float sx = std::sqrt(m00 * m00 + m10 * m10);
    const float sy = std::sqrt(m01 * m01 + m11 * m11);
    return std::max(sx, sy);
}

bool Frame2D::nearlyEquals(const Frame2D& o, float tolerance) const {
    return near(m00, o.m00, tolerance) && near(m01, o.m01, tolerance) && near(m10, o.m10, tolerance) &&
           near(m11, o.m11, tolerance) && near(t.x, o.t.x, tolerance) && near(t.y, o.t.y, tolerance);
}

Frame2D Frame2D::fromAffine(const Affine& world) {
    Frame2D f;
    f.m00 = world.linear.m[0][0];
    f.m01 = world.linear.m[0][1];
    f.m10 = world.linear.m[1][0];
    f.m11 = world.linear.m[1][1];
    f.t = {world.translation.x, world.translation.y};
    return f;
}

Pose2D bodyPoseOf(const Frame2D& world) {
    // Undo a mirror about the local y axis first, so that what is left is a
    // rotation (times a positive scale) whose angle the body can carry.
    float c = world.m00;
    float s = world.m10;
    // A half turn about y gives m00 = -1, m11 = 1 and determinant -1; flipping the signs yields
    // angle 0 instead of pi.
    if (world.determinant() < 0.0f) {
        c = -c;
        s = -s;
    }
    const float angle = (c == 0.0f && s == 0.0f) ? 0.0f : std::atan2(s, c);
    return {world.t, angle};
}

Frame2D relativeFrame(const Pose2D& body, const Frame2D& w) {
    const float c = std::cos(body.angle);
    const float s = std::sin(body.angle);
    // Rotation by -angle applied after the world map, less the body's origin.
    Frame2D r;
    r.m00 = c * w.m00 + s * w.m10;
    r.m01 = c * w.m01 + s * w.m11;
    r.m10 = -s * w.m00 + c * w.m10;
    r.m11 = -s * w.m01 + c * w.m11;
    const Vec2 d = w.t - body.position;
    r.t = {c * d.x + s * d.y, -s * d.x + c * d.y};
    return r;
}

float zAngleSign(const Frame2D& world, Vec3 lossyScale) {
    const float scaleSign = lossyScale.x * lossyScale.y < 0.0f ? -1.0f : 1.0f;
    // A mirror that comes from scale cancels out: scale x of -1 makes both signs negative, giving
    // +1. A half turn about y with positive scale leaves only the determinant negative, giving -1.
    return world.determinant() * scaleSign < 0.0f ? -1.0f : 1.0f;
}

}  // namespace platform
