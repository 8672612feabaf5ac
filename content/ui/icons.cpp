/*
 * Draws small pictures in code as filled and outlined polygons, circles and a ring arc.
 * iconPicture compares a name with fixed strings and hands it to a builder, or falls back to a
 * plain circle. Each builder lays its points around the origin with y pointing up and passes the
 * finished shape through unitBox last. No changing state is kept between calls, so each call
 * builds a new shape. starPicture and tickPicture have no name in iconPicture and are called
 * directly.
 */
#include "content/ui/icons.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace content {

using platform::Color;
using platform::Paint;
using platform::Vec2;
using platform::VectorShape;

// Replaces whatever size and offset the shape arrived with, so it has to be the last step of a
// builder. The shape is taken by value, and only the returned copy carries the change.
VectorShape unitBox(VectorShape shape) {
    shape.size = {1.0f, 1.0f};
    shape.offset = {0.0f, 0.0f};
    return shape;
}

namespace {


// An arrow from bottom-left to top-right: fletching, shaft and head in one outline.
VectorShape arrowPicture(Color head, Color shaft) {
    // The arrow lies along the x axis, mirrored about y = 0. The points run from the tail notch
    // along the upper edge to the tip and back along the lower edge; keep that order or the
    // outline crosses itself.
    const std::vector<Vec2> flat = {
        {-0.46f, 0.0f}, {-0.38f, 0.08f}, {-0.28f, 0.035f}, {0.2f, 0.035f},    {0.2f, 0.12f},
        {0.46f, 0.0f},  {0.2f, -0.12f},  {0.2f, -0.035f},  {-0.28f, -0.035f}, {-0.38f, -0.08f},
    };
    const float a = 0.785398f;  // 45 degrees
    std::vector<Vec2> points;
    // Turns each point anticlockwise about the origin: the tip (0.46, 0) lands near (0.325,
    // 0.325). The gradient below runs along the same diagonal, so the tail takes the shaft colour
    // and the tip the head colour.
    for (const Vec2 p : flat)
        points.push_back({p.x * std::cos(a) - p.y * std::sin(a), p.x * std::sin(a) + p.y * std::cos(a)});
    return unitBox(VectorShape::polygon(points, Paint::linear({-0.3f, -0.3f}, shaft, {0.3f, 0.3f}, head))
                       .withOutline(0.03f, Color::hex(0x2A1E14)));
}

// A bow limb's fragment: a short thick arc.
VectorShape partPicture(Color wood) {
    return unitBox(
        VectorShape::ring(0.3f, 0.46f, 110.0f, 140.0f, Paint(wood)).withOutline(0.03f, Color::hex(0x2A1E14)));
}

// Here a is half an arm's width and b half its length, so the arms are 0.28 wide and 0.84 long.
// The twelve corners go round clockwise from the top left.
VectorShape crossPicture(Color color) {
    const float a = 0.14f, b = 0.42f;
    return unitBox(VectorShape::polygon({{-a, b},
                                         {a, b},
                                         {a, a},
                                         {b, a},
                                         {b, -a},
                                         {a, -a},
                                         {a, -b},
                                         {-a, -b},
                                         {-a, -a},
                                         {-b, -a},
                                         {-b, a},
                                         {-a, a}},
                                        Paint(color))
                       .withOutline(0.03f, Color::hex(0x5A1010)));
}

// Three arrowheads side by side.
VectorShape tripleShotPicture() {
    // One outline: three points on a common foot, the gaps between them cut down to it.
    std::vector<Vec2> points = {{-0.43f, -0.42f}};
    // The heads centre on x = -0.3, 0 and 0.3. Between neighbours two points at y = -0.2 make a
    // gap, the first from x = -0.17 to -0.13. The outer sides need no such point, because the
    // foot's corners at x = -0.43 and 0.43 lie straight below them.
    for (int i = 0; i < 3; ++i) {
        const float x = -0.3f + 0.3f * static_cast<float>(i);
        if (i > 0) points.push_back({x - 0.13f, -0.2f});
        points.insert(points.end(), {{x - 0.13f, 0.1f}, {x, 0.42f}, {x + 0.13f, 0.1f}});
        if (i < 2) points.push_back({x + 0.13f, -0.2f});
    }
    points.push_back({0.43f, -0.42f});
    return unitBox(
        VectorShape::polygon(points, Paint::linear({0, 0.4f}, Color::hex(0xF4F1E6), {0, -0.4f}, Color::hex(0x9AA3AD)))
            .withOutline(0.03f, Color::hex(0x2A1E14)));
}

}  // namespace

VectorShape coinPicture() {
    return unitBox(
        VectorShape::circle(0.46f, Paint::linear({0, 0.46f}, Color::hex(0xFFE27A), {0, -0.46f}, Color::hex(0xD89A1E)))
            .withOutline(0.06f, Color::hex(0x8A5A12)));
}

VectorShape gemPicture() {
    // A brilliant seen from the side: a flat table, the crown's facets and the pointed pavilion.
    return unitBox(VectorShape::polygon({{-0.24f, 0.34f}, {0.24f, 0.34f}, {0.46f, 0.1f}, {0.0f, -0.44f}, {-0.46f, 0.1f}},
                                        Paint::linear({0, 0.34f}, Color::hex(0xB8F4FF), {0, -0.44f}, Color::hex(0x2F7FD0)))
                       .withOutline(0.05f, Color::hex(0x123A66)));
}

VectorShape starPicture() {
    std::vector<Vec2> points;
    for (int i = 0; i < 10; ++i) {
        // Even points are the tips and odd ones the notches between them. The steps are 36
        // degrees, starting straight up.
        const float r = i % 2 == 0 ? 0.48f : 0.2f;
        const float a = std::numbers::pi_v<float> * (0.5f + static_cast<float>(i) / 5.0f);
        // A five-pointed star reaches 0.48 above its centre but only about 0.39 below, so lowering
        // it by 0.03 brings it closer to the middle.
        points.push_back({r * std::cos(a), r * std::sin(a) - 0.03f});
    }
    return unitBox(VectorShape::polygon(
                       points, Paint::linear({0.0f, 0.48f}, Color::hex(0xFFE27A), {0.0f, -0.4f}, Color::hex(0xD89A1E)))
                       .withOutline(0.05f, Color::hex(0x2A1E14)));
}

VectorShape tickPicture() {
    return unitBox(
        VectorShape::polygon(
            {{-0.42f, 0.04f}, {-0.26f, 0.2f}, {-0.1f, 0.04f}, {0.28f, 0.42f}, {0.44f, 0.26f}, {-0.1f, -0.28f}},
            Paint(Color::white()))
            .withOutline(0.05f, Color::hex(0x1E4A1A)));
}

VectorShape iconPicture(std::string_view icon) {
    const std::string name(icon);
    if (name == "arrow-plain") return arrowPicture(Color::hex(0xC8CDD2), Color::hex(0xB08A5A));
    if (name == "arrow-fire") return arrowPicture(Color::hex(0xFF8A2A), Color::hex(0xC0392B));
    if (name == "arrow-ice") return arrowPicture(Color::hex(0xBFEFFF), Color::hex(0x3A8FD0));
    if (name == "arrow-poison") return arrowPicture(Color::hex(0xB6F07A), Color::hex(0x4E9A2E));
    if (name == "arrow-light") return arrowPicture(Color::hex(0xFFF7C2), Color::hex(0xE0B830));
    // Matches only a name that begins with the prefix; the search is held to position 0.
    if (name.rfind("part-", 0) == 0) {
        static const char* const kParts[] = {"part-basicbow",  "part-bouncebow", "part-naturalbow", "part-powerbow",
                                             "part-shieldbow", "part-splitbow",  "part-triplebow"};
        // Paired with kParts by index: a new part needs an entry at the same place in both arrays
        // and a higher loop bound.
        static const std::uint32_t kWoods[] = {0xA0703A, 0x7F8C99, 0x5E9C45, 0x8E2F2F, 0x3E6FA8, 0x9B59B6, 0xD4A017};
        for (std::size_t i = 0; i < 7; ++i) {
            if (name == kParts[i]) return partPicture(Color::hex(kWoods[i]));
        }
        // A part name missing from the table still gets the limb picture, in the same wood as
        // part-basicbow.
        return partPicture(Color::hex(0xA0703A));
    }
    if (name == "booster-healer") return crossPicture(Color::hex(0xE0453A));
    if (name == "booster-tripleshot") return tripleShotPicture();
    if (name == "booster-gold" || name == "icon-gold") return coinPicture();
    if (name == "icon-gem") return gemPicture();
    // Reached by any other name, the empty one included.
    return unitBox(VectorShape::circle(0.4f, Paint(Color::hex(0xB0B8C0))).withOutline(0.04f, Color::hex(0x40464C)));
}

}  // namespace content
