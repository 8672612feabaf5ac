/*
 * Computes the launch angle for one speed in closed form, then tries drag lengths in turn until
 * one reaches the target within the bow's limits.
 */
#include "content/autoplay/launch_solver.h"

#include <algorithm>
#include <cmath>

namespace content {

using platform::Vec2;

std::optional<float> flatLaunchAngle(Vec2 offset, float speed, float gravity) {
    const float x = offset.x;
    const float y = offset.y;
    // Written as negations so that NaN is turned away too.
    if (!(x > 0.0f) || !(speed > 0.0f)) return std::nullopt;
    if (gravity <= 0.0f) return std::atan2(y, x);
    const float v2 = speed * speed;
    const float root = v2 * v2 - gravity * (gravity * x * x + 2.0f * y * v2);
    if (root < 0.0f) return std::nullopt;
    // The minus sign picks the flatter arc. With speed 10, gravity 10 and a level target 5 away,
    // root is 7500 and the angle atan(13.4 / 50), about 15 degrees.
    return std::atan((v2 - std::sqrt(root)) / (gravity * x));
}

std::optional<Vec2> dragToHit(Vec2 bow, Vec2 target, float preferredDrag, const LaunchRules& rules) {
    const Vec2 offset = target - bow;
    if (!(offset.x > 0.0f) || rules.power <= 0.0f) return std::nullopt;
    // The steepest aim the bow can take.
    const float floorX = std::clamp(rules.minAimX, 0.0f, 1.0f);
    // A minAimX of 0.3 allows about 72 degrees either way.
    const float maxAngle = std::acos(floorX);
    const float shortest = std::max(rules.minDrag + 0.25f, 0.0f);
    float length = std::clamp(preferredDrag, shortest, rules.maxDrag);
    // The small tolerance lets the maximum length itself be tried despite rounding.
    for (; length <= rules.maxDrag + 1e-4f; length += 0.25f) {
        const std::optional<float> angle = flatLaunchAngle(offset, length * rules.power, rules.gravity);
        if (!angle || std::fabs(*angle) > maxAngle) continue;
        return Vec2{std::cos(*angle), std::sin(*angle)} * length;
    }
    return std::nullopt;
}

float flightSeconds(Vec2 drag, float distanceX, const LaunchRules& rules) {
    const float speedX = drag.x * rules.power;
    // An almost vertical shot has no usable time and gives 0.
    return speedX > 1e-4f ? std::max(distanceX, 0.0f) / speedX : 0.0f;
}

}  // namespace content
