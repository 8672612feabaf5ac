/*
 * Makes each picture from a single shape with a gradient or plain fill and an outline in the
 * shared ink colour, then passes it through unitBox. The functions keep no state, so each call
 * builds a new shape.
 */
#include "content/level_map/map_pictures.h"

#include "content/ui/icons.h"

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


}  // namespace

// Half a ring, 0.42 - 0.26 = 0.16 thick.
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
    // The gradient ends at the circle's radius, 0.47, so the two colours fall right on its edges;
    // change the three numbers together.
    return unitBox(
        VectorShape::circle(0.47f, Paint::linear({0.0f, 0.47f}, light, {0.0f, -0.47f}, dark)).withOutline(0.05f, kInk));
}

VectorShape focusRingPicture(Color colour) {
    return unitBox(VectorShape::ring(0.4f, 0.5f, 90.0f, 360.0f, Paint(colour)).withOutline(0.02f, kInk));
}

VectorShape pointerPicture(Color colour) {
    // The triangle's tip is at the bottom, where the given colour has gone 0.6 of the way to the
    // darker gold.
    return unitBox(VectorShape::polygon({{-0.42f, 0.46f}, {0.42f, 0.46f}, {0.0f, -0.46f}},
                                        Paint::linear({0.0f, 0.46f}, colour, {0.0f, -0.46f},
                                                      Color::lerp(colour, Color::hex(0xA8731E), 0.6f)))
                       .withOutline(0.06f, kInk));
}



}  // namespace content
