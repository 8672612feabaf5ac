/*
 * Draws the pictures as vector shapes in code, so no image files are needed for them. Small
 * functions return outlines as point lists around the origin, and glyph turns such a list into a
 * polygon with a gradient and a dark outline. skillPicture pairs an outline with two colours by
 * ability number, and infinityIconPicture reads that number out of a name or passes the name on to
 * the item icons. No state is kept here: a call builds its picture anew, so callers that need one
 * often should hold on to it.
 */
#include "content/infinity_ui/infinity_pictures.h"

#include "content/ui/icons.h"

#include <charconv>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace content {

using platform::Color;
using platform::Paint;
using platform::Vec2;
using platform::VectorShape;

namespace {

// The gradient runs from y = 0.5 down to y = -0.5 whatever the outline's height. A flat outline
// therefore shows just the middle of the blend: piercer, which reaches 0.2 up and down, uses the
// central 40 percent.
VectorShape glyph(std::vector<Vec2> points, std::uint32_t light, std::uint32_t dark) {
    return unitBox(VectorShape::polygon(std::move(points),
                                        Paint::linear({0.0f, 0.5f}, Color::hex(light), {0.0f, -0.5f}, Color::hex(dark)))
                       .withOutline(0.05f, Color::hex(0x22160E)));
}

// Walks 2 * points corners counter-clockwise from the top, outer and inner radius in turn. With 5
// points the step is 36 degrees: corner 0 is a tip at 90 degrees, corner 1 a notch at 126. `inner`
// must be smaller than `outer` for the even corners to be the tips.
std::vector<Vec2> star(int points, float outer, float inner) {
    std::vector<Vec2> out;
    for (int i = 0; i < 2 * points; ++i) {
        const float r = i % 2 == 0 ? outer : inner;
        const float a = std::numbers::pi_v<float> * (0.5f + static_cast<float>(i) / static_cast<float>(points));
        out.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return out;
}

// Samples a closed heart curve at 32 steps. The last step stops short of the full turn, as the
// polygon closes itself.
std::vector<Vec2> heart() {
    std::vector<Vec2> out;
    for (int i = 0; i < 32; ++i) {
        const float t = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / 32.0f;
        // The cube keeps the sine's sign, so the second half of the turn mirrors the first on the
        // left side.
        const float x = 16.0f * std::pow(std::sin(t), 3.0f);
        const float y = 13.0f * std::cos(t) - 5.0f * std::cos(2 * t) - 2.0f * std::cos(3 * t) - std::cos(4 * t);
        // The curve spans -16 to 16 across and goes down to -17, at t = pi. Dividing by 34 brings
        // that to about 0.47 each way and exactly -0.5 at the lower tip, inside the unit box.
        out.push_back({x / 34.0f, y / 34.0f});
    }
    return out;
}

// `a` is half an arm's thickness and `b` the arm's reach. The twelve corners run clockwise from
// the upper arm's left corner, and `a` must stay below `b` to keep the arms.
std::vector<Vec2> cross() {
    const float a = 0.14f, b = 0.42f;
    return {{-a, b}, {a, b}, {a, a}, {b, a}, {b, -a}, {a, -a}, {a, -b}, {-a, -b}, {-a, -a}, {-b, -a}, {-b, a}, {-a, a}};
}

std::vector<Vec2> drop() {
    std::vector<Vec2> out{{0.0f, 0.46f}};
    for (int i = 0; i <= 16; ++i) {
        const float a = std::numbers::pi_v<float> * (1.15f - 1.3f * static_cast<float>(i) / 16.0f);
        out.push_back({0.28f * std::cos(a), -0.12f + 0.28f * std::sin(a)});
    }
    return out;
}

std::vector<Vec2> flame() {
    return {{0.0f, 0.48f}, {0.12f, 0.2f}, {0.3f, 0.1f}, {0.32f, -0.18f}, {0.16f, -0.42f}, {-0.16f, -0.42f},
            {-0.32f, -0.18f}, {-0.26f, 0.08f}, {-0.12f, 0.0f}, {-0.1f, 0.26f}};
}

std::vector<Vec2> blade() {
    return {{0.0f, 0.48f}, {0.1f, 0.3f}, {0.1f, -0.1f}, {0.28f, -0.1f}, {0.28f, -0.18f}, {0.06f, -0.18f},
            {0.06f, -0.46f}, {-0.06f, -0.46f}, {-0.06f, -0.18f}, {-0.28f, -0.18f}, {-0.28f, -0.1f}, {-0.1f, -0.1f},
            {-0.1f, 0.3f}};
}

std::vector<Vec2> chevrons() {
    return {{-0.42f, 0.36f}, {-0.16f, 0.36f}, {0.1f, 0.0f}, {-0.16f, -0.36f}, {-0.42f, -0.36f}, {-0.16f, 0.0f},
            {-0.1f, 0.0f}, {-0.02f, 0.36f}, {0.2f, 0.36f}, {0.46f, 0.0f}, {0.2f, -0.36f}, {-0.02f, -0.36f}, {0.18f, 0.0f}};
}

std::vector<Vec2> bounce() {
    return {{-0.46f, -0.3f}, {-0.2f, 0.3f}, {0.02f, -0.1f}, {0.2f, 0.22f}, {0.12f, 0.3f}, {0.46f, 0.38f},
            {0.4f, 0.04f}, {0.3f, 0.12f}, {0.02f, -0.4f}, {-0.2f, 0.0f}, {-0.34f, -0.36f}};
}

std::vector<Vec2> crystal() { return {{0.0f, 0.48f}, {0.26f, 0.12f}, {0.0f, -0.48f}, {-0.26f, 0.12f}}; }

std::vector<Vec2> piercer() {
    return {{0.48f, 0.0f}, {0.2f, 0.2f}, {0.2f, 0.06f}, {-0.46f, 0.06f}, {-0.46f, -0.06f}, {0.2f, -0.06f},
            {0.2f, -0.2f}};
}

std::vector<Vec2> shield() {
    return {{0.0f, 0.46f}, {0.36f, 0.34f}, {0.34f, -0.02f}, {0.2f, -0.3f}, {0.0f, -0.46f}, {-0.2f, -0.3f},
            {-0.34f, -0.02f}, {-0.36f, 0.34f}};
}

std::vector<Vec2> trident() {
    return {{-0.34f, 0.46f}, {-0.22f, 0.46f}, {-0.22f, 0.1f}, {-0.06f, 0.1f}, {-0.06f, 0.48f}, {0.06f, 0.48f},
            {0.06f, 0.1f}, {0.22f, 0.1f}, {0.22f, 0.46f}, {0.34f, 0.46f}, {0.34f, -0.02f}, {0.06f, -0.02f},
            {0.06f, -0.46f}, {-0.06f, -0.46f}, {-0.06f, -0.02f}, {-0.34f, -0.02f}};
}

std::vector<Vec2> note() {
    return {{-0.32f, -0.42f}, {-0.08f, -0.42f}, {-0.04f, -0.3f}, {-0.04f, 0.22f}, {0.3f, 0.32f}, {0.3f, -0.28f},
            {0.38f, -0.16f}, {0.38f, 0.48f}, {-0.12f, 0.36f}, {-0.12f, -0.2f}, {-0.32f, -0.24f}};
}

std::vector<Vec2> speaker() {
    return {{-0.44f, 0.14f}, {-0.2f, 0.14f}, {0.12f, 0.42f}, {0.12f, -0.42f}, {-0.2f, -0.14f}, {-0.44f, -0.14f}};
}

}  // namespace

// Some abilities share an outline and differ by colour alone: cross serves 1, 2 and 8, heart 9 and
// 12. Editing an outline function changes each picture that uses it.
VectorShape skillPicture(int number) {
    switch (number) {
        case 0: return glyph(blade(), 0xF4F6F8, 0x8C96A0);
        case 1: return glyph(cross(), 0xA8F08A, 0x3E9A2E);
        case 2: return glyph(cross(), 0x7EE0A0, 0x1E7A46);
        case 3: return glyph(chevrons(), 0xFFE27A, 0xD08A1E);
        case 4: return glyph(star(5, 0.48f, 0.2f), 0xFFD28A, 0xE0701E);
        case 5: return glyph(star(8, 0.48f, 0.24f), 0xFF9A7A, 0xC0301E);
        case 6: return glyph(flame(), 0xFFD05A, 0xE0401E);
        case 7: return glyph(bounce(), 0x8AF0E0, 0x1E8A7A);
        case 8: return glyph(cross(), 0xD0F8A0, 0x6AAA2E);
        case 9: return glyph(heart(), 0xFFA0C0, 0xD0306A);
        case 10: return glyph(drop(), 0xB8F0A0, 0x3E8A3E);
        case 11: return glyph(crystal(), 0xE0F8FF, 0x4A9AD8);
        case 12: return glyph(heart(), 0xFF8A8A, 0xA01E2E);
        case 13: return glyph(piercer(), 0xFFF7C2, 0xB0902E);
        case 14: return glyph(drop(), 0xD0A0F0, 0x5E2E9A);
        case 15: return glyph(shield(), 0xA0C8F8, 0x2E5A9A);
        case 16: return glyph(trident(), 0xFFE8A0, 0xB0801E);
        default: break;
    }
    return unitBox(VectorShape::circle(0.4f, Paint(Color::hex(0xB0B8C0))).withOutline(0.04f, Color::hex(0x40464C)));
}

// "skill-12" gives ability 12. "skill-" or "skill-3x" is not a whole number after the prefix, so
// the full name goes to iconPicture. "skill-99" does parse and gets skillPicture's plain badge,
// not an item icon.
VectorShape infinityIconPicture(std::string_view icon) {
    constexpr std::string_view kSkill = "skill-";
    if (icon.starts_with(kSkill)) {
        int number = -1;
        const std::string_view digits = icon.substr(kSkill.size());
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        // Both checks are needed: the error code catches missing digits and overflow, and the end
        // pointer catches text left over after the number.
        if (error == std::errc{} && end == digits.data() + digits.size()) return skillPicture(number);
    }
    return iconPicture(icon);
}

// Both states use the same outline, and off is told by its grey colours alone.
VectorShape musicPicture(bool on) { return on ? glyph(note(), 0xFFF0C8, 0xD8A040) : glyph(note(), 0xA8A8A8, 0x5A5A5A); }

VectorShape soundPicture(bool on) {
    return on ? glyph(speaker(), 0xFFF0C8, 0xD8A040) : glyph(speaker(), 0xA8A8A8, 0x5A5A5A);
}

// The disc's radius of 0.3 keeps an unreached marker to a little over 0.6 of the box.
VectorShape waveMarkerPicture(bool reached) {
    if (reached) return starPicture();
    return unitBox(VectorShape::circle(0.3f, Paint(Color::hex(0x5A5F66))).withOutline(0.06f, Color::hex(0x2A2D31)));
}

// An inner radius of 0 makes the ring a pie slice, and the outer radius of 0.5 reaches the box's
// edge. Sectors join up when each starts where the last one ended: eight of 45 degrees start at 0,
// 45, 90 and so on.
VectorShape wheelSectorPicture(float start, float sweep, Color colour) {
    return VectorShape::ring(0.0f, 0.5f, start, sweep, Paint(colour)).withOutline(0.012f, Color::hex(0x2A1E14));
}

VectorShape wheelPointerPicture() {
    // The first corner is the tip at the bottom, so the pointer points down.
    return glyph({{0.0f, -0.5f}, {0.4f, 0.3f}, {0.0f, 0.5f}, {-0.4f, 0.3f}}, 0xFFF0A0, 0xC0801E);
}

}  // namespace content
