/*
 * Draws the daily bonus's chest and its lock as vector shapes with gradient fills and outlines, in
 * coordinates around the origin that unitBox then takes.
 */
#include "content/goal_screens/goal_pictures.h"

#include "content/ui/icons.h"

#include <cmath>

namespace content {

using platform::Color;
using platform::Paint;
using platform::Vec2;
using platform::VectorShape;



VectorShape chestPicture() {
    // The body's box, then the lid's arch from its right edge over to its left.
    std::vector<Vec2> points = {{-0.46f, -0.38f}, {0.46f, -0.38f}, {0.46f, 0.06f}};
    constexpr int kArch = 10;
    // The arch runs from the right edge (0.46, 0.06) through its top (0, 0.36) at step 5 to the
    // left edge (-0.46, 0.06); the polygon closes from there down to the first point.
    for (int i = 0; i <= kArch; ++i) {
        const float a = 3.14159265f * static_cast<float>(i) / static_cast<float>(kArch);
        points.push_back({0.46f * std::cos(a), 0.06f + 0.3f * std::sin(a)});
    }
    return unitBox(
        VectorShape::polygon(points, Paint::linear({0, 0.36f}, Color::hex(0xC07A3A), {0, -0.38f}, Color::hex(0x6E3F1C)))
            .withOutline(0.04f, Color::hex(0x2A1E14)));
}

VectorShape chestLockPicture() {
    return unitBox(
        VectorShape::roundedRectangle({0.8f, 1.0f}, 0.18f,
                                      Paint::linear({0, 0.5f}, Color::hex(0xFFE27A), {0, -0.5f}, Color::hex(0xD89A1E)))
            .withOutline(0.08f, Color::hex(0x8A5A12)));
}

}  // namespace content
