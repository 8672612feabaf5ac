/*
 * Provides the arithmetic for points, directions and transforms as plain values. A Vec2 turns into
 * a Vec3 with z = 0 without a cast, while the way back is the explicit xy(). Mat3 holds rotation
 * and scale, and Affine adds a translation to it. Products of either read right to left: the right
 * factor acts on the point first.
 */
#pragma once
// Small value types for positions, directions and transforms.

#include <cmath>

namespace platform {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    // Compares exactly, without tolerance, so results reached by different calculations may differ
    // in the last bit.
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
    // Spares the square root when comparing distances: (3, 4) gives 25, to be held against a
    // radius of 5 as 5 * 5.
    constexpr float lengthSquared() const { return x * x + y * y; }
    Vec2 normalized() const {
        float len = length();
        // A vector no longer than 1e-6 becomes zero instead of being divided by almost nothing, so
        // the result does not always have length 1.
        return len > 1e-6f ? Vec2{x / len, y / len} : Vec2{};
    }
    static constexpr float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static float distance(Vec2 a, Vec2 b) { return (a - b).length(); }
    // The factor is not clamped: from (0, 0) to (10, 0), t = 1.5 gives (15, 0).
    static constexpr Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};

inline constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    constexpr Vec3(Vec2 v, float z_ = 0.0f) : x(v.x), y(v.y), z(z_) {}

    constexpr Vec2 xy() const { return {x, y}; }
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr bool operator==(const Vec3&) const = default;
    float length() const { return std::sqrt(x * x + y * y + z * z); }
};

// Rotation and scale part of an affine transform, row-major: v' = m * v.
struct Mat3 {
    // Starting as the identity lets scale() set just the diagonal and leave the rest.
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

    constexpr Vec3 operator*(Vec3 v) const {
        return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
                m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
    }
    constexpr Mat3 operator*(const Mat3& o) const {
        Mat3 r;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
        return r;
    }
    // The inverse of a pure rotation.
    constexpr Mat3 inverseRotation() const {
        // Transposing undoes a rotation because its rows are perpendicular unit vectors. With
        // scale mixed in this fails: a scale of 2 would come back as 2, not 0.5.
        Mat3 r;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) r.m[i][j] = m[j][i];
        return r;
    }
    // Rotation from Euler angles in degrees, applied about z, then x, then y
    // (so a half turn about y mirrors a figure left-right without moving it).
    static Mat3 fromEulerDegrees(Vec3 euler);
    static constexpr Mat3 scale(Vec3 s) {
        Mat3 r;
        r.m[0][0] = s.x;
        r.m[1][1] = s.y;
        r.m[2][2] = s.z;
        return r;
    }
};

// A full affine transform: rotation/scale then translation.
struct Affine {
    Mat3 linear;
    Vec3 translation;

    constexpr Vec3 apply(Vec3 p) const { return linear * p + translation; }
    // Leaves out the translation, since a direction or offset has no position to move.
    constexpr Vec3 applyVector(Vec3 v) const { return linear * v; }
    // Expands a(b(p)). With a = scale 2, translation 1 and b = translation 3, the combined
    // translation is 2 * 3 + 1 = 7; x = 5 goes to 2 * 5 + 7 = 17, the same as 5 to 8 to 17 step by
    // step.
    constexpr Affine operator*(const Affine& o) const { return {linear * o.linear, linear * o.translation + translation}; }
    Affine inverse() const;
};

// A NaN fails both comparisons and passes through unchanged.
inline float clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
// Values of t outside 0..1 extrapolate; pass t through clamp01 first where the result must stay
// between a and b.
inline float lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace platform
