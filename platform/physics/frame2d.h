#pragma once
// Plane geometry between scene transforms and physics bodies: the rigid pose a
// body takes from an object's transform, and the affine map (scale and mirror
// included) from a collider's local plane into its body's frame.

#include "platform/core/math.h"

namespace platform {

// Position and angle (radians) of a rigid body in the plane.
struct Pose2D {
    Vec2 position;
    float angle = 0.0f;

    bool nearlyEquals(const Pose2D& o, float tolerance = 1e-5f) const;
    // False for a pose taken from a broken transform (NaN or infinite numbers).
    bool isFinite() const;
};

// x' = m00 x + m01 y + t.x, y' = m10 x + m11 y + t.y
struct Frame2D {
    float m00 = 1.0f, m01 = 0.0f, m10 = 0.0f, m11 = 1.0f;
    Vec2 t;

    Vec2 apply(Vec2 p) const { return {m00 * p.x + m01 * p.y + t.x, m10 * p.x + m11 * p.y + t.y}; }
    float determinant() const { return m00 * m11 - m01 * m10; }
    // The larger stretch of the two axes: how much a circle's radius grows.
    float maxAxisScale() const;
    bool nearlyEquals(const Frame2D& o, float tolerance = 1e-5f) const;

    // The plane part of a 3D world transform (x and y in, x and y out).
    static Frame2D fromAffine(const Affine& world);
};

// The rigid pose a body takes for an object with this world transform. A mirrored
// transform (a half turn about y, or a negative scale) has no rigid equivalent;
// the mirror is left to the shapes (see relativeFrame).
Pose2D bodyPoseOf(const Frame2D& world);

// Maps a collider's local plane into the frame of a body with the given pose.
Frame2D relativeFrame(const Pose2D& body, const Frame2D& colliderWorld);

// How the object's own z angle turns its body: +1, or -1 when the object's x/y
// rotation mirrors the plane (so a higher z angle turns the body clockwise).
float zAngleSign(const Frame2D& world, Vec3 lossyScale);

}  // namespace platform
