/*
 * Draws each item as one outlined polygon in the unit box, filled from bottom to top with a
 * gradient between two shades that the item's index selects.
 */
#include "content/outfit/outfit_pictures.h"

#include "content/ui/icons.h"

#include <vector>

namespace content {

using namespace platform;

namespace {

const Color kOutline = Color::hex(0x2A1E14);

// Entries side by side differ: the shade steps through five levels.
Color shade(std::size_t index, Color colour) {
    // Indices 0 to 4 give factors 0.7, 1.15, 0.85, 1.3 and 1.0, and index 5 starts over. Factors
    // above 1 can push a channel past full, so each is capped at 1; alpha is always set to 1.
    const float k = 0.7f + 0.15f * static_cast<float>((index * 3) % 5);
    auto channel = [k](float c) { return c * k > 1.0f ? 1.0f : c * k; };
    return Color{channel(colour.r), channel(colour.g), channel(colour.b), 1.0f};
}

}  // namespace

VectorShape headItemPicture(std::size_t index, Color colour) {
    const Color c = shade(index, colour);
    // A brim and a crown in one outline.
    const std::vector<Vec2> points = {{-0.46f, -0.22f}, {0.46f, -0.22f}, {0.46f, -0.1f}, {0.24f, -0.06f},
                                      {0.2f, 0.3f},     {0.0f, 0.4f},    {-0.2f, 0.3f},  {-0.24f, -0.06f},
                                      {-0.46f, -0.1f}};
    // The upper colour shades `c`, which is already shaded, so the factors multiply: index 0 has
    // 0.7 at the bottom and 0.7 * 0.85, about 0.6, at the top.
    return unitBox(VectorShape::polygon(points, Paint::linear({0.0f, -0.2f}, c, {0.0f, 0.4f}, shade(index + 2, c)))
                       .withOutline(0.03f, kOutline));
}

VectorShape clothesPicture(std::size_t index, Color colour) {
    const Color c = shade(index, colour);
    // A tunic with short sleeves.
    const std::vector<Vec2> points = {{-0.14f, 0.42f}, {0.14f, 0.42f},   {0.44f, 0.26f},  {0.36f, 0.06f},
                                      {0.24f, 0.12f},  {0.24f, -0.42f},  {-0.24f, -0.42f}, {-0.24f, 0.12f},
                                      {-0.36f, 0.06f}, {-0.44f, 0.26f}};
    return unitBox(VectorShape::polygon(points, Paint::linear({0.0f, -0.4f}, c, {0.0f, 0.4f}, shade(index + 2, c)))
                       .withOutline(0.03f, kOutline));
}

// Index 1 brightens the red by 1.15.
VectorShape wardrobePicture() { return headItemPicture(1, Color::hex(0xC04A3A)); }

}  // namespace content
