/*
 * Draws the menu's gear, gift and switch pictures, each as a single closed polygon. The points
 * come from fixed lists or from angles, then the polygon gets its fill and stroke, and unitBox
 * takes the finished shape last. The switch pictures share one path: an outline is built, then
 * styled as on or off, so both states have the same silhouette.
 */
#include "content/menu/menu_pictures.h"

#include "content/ui/icons.h"

#include <cmath>
#include <numbers>

namespace content {

using platform::Color;
using platform::Paint;
using platform::Vec2;
using platform::VectorShape;

namespace {

const Color kInk = Color::hex(0x2A1E14);


// Points of an ellipse's arc, from `from` to `to` degrees (counter-clockwise when to > from).
void arc(std::vector<Vec2>& points, Vec2 centre, Vec2 radii, float from, float to, int steps) {
    // The loop includes both ends, so it adds steps + 1 points, and `steps` must not be zero. From
    // 120 to 360 degrees in 14 steps gives 15 points about 17 degrees apart.
    for (int i = 0; i <= steps; ++i) {
        const float a = (from + (to - from) * static_cast<float>(i) / static_cast<float>(steps)) *
                        std::numbers::pi_v<float> / 180.0f;
        points.push_back({centre.x + radii.x * std::cos(a), centre.y + radii.y * std::sin(a)});
    }
}

// Two beamed notes in one outline: the heads, their stems on the heads' right and the beam.
std::vector<Vec2> notesOutline() {
    // With these numbers the stems' right sides lie at x = -0.05 and 0.39, and the beam's top runs
    // from y = 0.34 up to 0.42.
    const Vec2 left{-0.2f, -0.27f}, right{0.24f, -0.19f}, head{0.15f, 0.11f};
    const float stem = 0.07f;
    const float leftBeamLow = 0.2f, rightBeamLow = 0.28f, beam = 0.14f;
    const float lx = left.x + head.x, rx = right.x + head.x;  // the stems' right sides
    std::vector<Vec2> p;
    p.push_back({lx, left.y});
    p.push_back({lx, leftBeamLow});
    p.push_back({rx - stem, rightBeamLow});
    p.push_back({rx - stem, right.y + head.y * 0.7f});
    // Ends at 360 degrees, which is exactly (rx, right.y), so the next point goes straight up the
    // stem's right side.
    arc(p, right, head, 120.0f, 360.0f, 14);
    p.push_back({rx, rightBeamLow + beam});
    p.push_back({lx - stem, leftBeamLow + beam});
    p.push_back({lx - stem, left.y + head.y * 0.7f});
    // Stops at 350 degrees because the outline began at this head's 0 degree point; going to 360
    // would repeat it.
    arc(p, left, head, 120.0f, 350.0f, 14);
    return p;
}

// A loudspeaker: the box and its cone.
std::vector<Vec2> speakerOutline() {
    return {{-0.42f, -0.14f}, {-0.18f, -0.14f}, {0.16f, -0.42f}, {0.16f, 0.42f}, {-0.18f, 0.14f}, {-0.42f, 0.14f}};
}

VectorShape switchSprite(std::vector<Vec2> outline, bool on) {
    if (on) {
        return unitBox(VectorShape::polygon(std::move(outline), Paint::linear({0, 0.4f}, Color::hex(0xFFF4D6),
                                                                              {0, -0.4f}, Color::hex(0xFFC94A)))
                           .withOutline(0.05f, kInk));
    }
    VectorShape hollow = VectorShape::polygon(std::move(outline), Paint(Color::clear()));
    // Only the stroke remains, in the pale fill colour at 55 percent, as dark ink would belong to
    // the solid picture.
    hollow.filled = false;
    return unitBox(hollow.withOutline(0.05f, Color::hex(0xFFF4D6).withAlpha(0.55f)));
}

}  // namespace

VectorShape gearPicture() {
    std::vector<Vec2> points;
    constexpr int kTeeth = 8;
    const float outer = 0.46f, inner = 0.34f;
    for (int t = 0; t < kTeeth; ++t) {
        const float base = 360.0f * static_cast<float>(t) / kTeeth;
        // A step is 45 degrees: the first tooth has points at 0, 8.1, 22.5 and 30.6, and the 14.4
        // degrees left before the next tooth form the gap.
        const float step = 360.0f / kTeeth;
        // A tooth: up its near side, across its top, down its far side.
        for (const auto& [angle, radius] :
             {std::pair{base, inner}, std::pair{base + step * 0.18f, outer}, std::pair{base + step * 0.5f, outer},
              std::pair{base + step * 0.68f, inner}}) {
            const float a = angle * std::numbers::pi_v<float> / 180.0f;
            points.push_back({radius * std::cos(a), radius * std::sin(a)});
        }
    }
    return unitBox(
        VectorShape::polygon(points, Paint::linear({0, 0.46f}, Color::hex(0xE8EDF2), {0, -0.46f}, Color::hex(0x8C99A6)))
            .withOutline(0.05f, kInk));
}


VectorShape giftPicture() {
    // The box, its lid and the bow's two loops above it, in one outline.
    const std::vector<Vec2> points = {{-0.36f, -0.42f}, {0.36f, -0.42f}, {0.36f, 0.02f}, {0.42f, 0.02f},
                                      {0.42f, 0.2f},    {0.08f, 0.2f},   {0.3f, 0.4f},   {0.2f, 0.47f},
                                      {0.0f, 0.24f},    {-0.2f, 0.47f},  {-0.3f, 0.4f},  {-0.08f, 0.2f},
                                      {-0.42f, 0.2f},   {-0.42f, 0.02f}, {-0.36f, 0.02f}};
    return unitBox(
        VectorShape::polygon(points, Paint::linear({0, 0.45f}, Color::hex(0xFF9C8A), {0, -0.42f}, Color::hex(0xC23A32)))
            .withOutline(0.05f, kInk));
}

std::vector<VectorShape> switchSprites() {
    return {switchSprite(notesOutline(), true), switchSprite(notesOutline(), false),
            switchSprite(speakerOutline(), true), switchSprite(speakerOutline(), false)};
}

}  // namespace content
