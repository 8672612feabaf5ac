#include "content/level_map/map_pictures.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace content {

using platform::Color;
using platform::Paint;
using platform::Vec2;
using platform::VectorShape;

namespace {

const Color kInk = Color::hex(0x2A1E14);

VectorShape unitBox(VectorShape shape) {
    shape.size = {1.0f, 1.0f};
    shape.offset = {0.0f, 0.0f};
    return shape;
}

}  // namespace

VectorShape lockShacklePicture() {
    return unitBox(VectorShape::ring(0.26f, 0.42f, 0.0f, 180.0f, Paint(Color::hex(0xC9CED4))).withOutline(0.05f, kInk));
}

VectorShape lockBodyPicture() {
    return unitBox(
        VectorShape::roundedRectangle(
            {1.0f, 1.0f}, 0.18f, Paint::linear({0.0f, 0.5f}, Color::hex(0xE8B54A), {0.0f, -0.5f}, Color::hex(0xA8731E)))
            .withOutline(0.06f, kInk));
}

VectorShape medallionPicture(Color light, Color dark) {
    return unitBox(
        VectorShape::circle(0.47f, Paint::linear({0.0f, 0.47f}, light, {0.0f, -0.47f}, dark)).withOutline(0.05f, kInk));
}

VectorShape focusRingPicture(Color colour) {
    return unitBox(VectorShape::ring(0.4f, 0.5f, 90.0f, 360.0f, Paint(colour)).withOutline(0.02f, kInk));
}

VectorShape pointerPicture(Color colour) {
    return unitBox(VectorShape::polygon({{-0.42f, 0.46f}, {0.42f, 0.46f}, {0.0f, -0.46f}},
                                        Paint::linear({0.0f, 0.46f}, colour, {0.0f, -0.46f},
                                                      Color::lerp(colour, Color::hex(0xA8731E), 0.6f)))
                       .withOutline(0.06f, kInk));
}

VectorShape starPicture() {
    std::vector<Vec2> points;
    for (int i = 0; i < 10; ++i) {
        const float r = i % 2 == 0 ? 0.48f : 0.2f;
        const float a = std::numbers::pi_v<float> * (0.5f + static_cast<float>(i) / 5.0f);
        points.push_back({r * std::cos(a), r * std::sin(a) - 0.03f});
    }
    return unitBox(VectorShape::polygon(
                       points, Paint::linear({0.0f, 0.48f}, Color::hex(0xFFE27A), {0.0f, -0.4f}, Color::hex(0xD89A1E)))
                       .withOutline(0.05f, kInk));
}

VectorShape tickPicture() {
    return unitBox(
        VectorShape::polygon(
            {{-0.42f, 0.04f}, {-0.26f, 0.2f}, {-0.1f, 0.04f}, {0.28f, 0.42f}, {0.44f, 0.26f}, {-0.1f, -0.28f}},
            Paint(Color::white()))
            .withOutline(0.05f, Color::hex(0x1E4A1A)));
}

}  // namespace content
