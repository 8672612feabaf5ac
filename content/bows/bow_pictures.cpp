#include "content/bows/bow_pictures.h"

#include "content/ui/icons.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

namespace content {

using platform::Color;
using platform::Paint;
using platform::Vec2;
using platform::VectorShape;

namespace {

constexpr float kFrom = -30.0f, kSweep = 150.0f;  // the limb's arc in degrees, symmetric about the diagonal
constexpr float kOuter = 0.58f;

Vec2 onLimb(float degrees, float radius) {
    const float a = degrees * std::numbers::pi_v<float> / 180.0f;
    return Vec2{radius * std::cos(a) - 0.12f, radius * std::sin(a) - 0.12f};
}

// A bent limb drawn on the diagonal, thickest at its grip, its tips thin.
VectorShape bowPicture(Color wood, Color grain) {
    constexpr int kSteps = 24;
    std::vector<Vec2> points;
    const auto at = onLimb;
    for (int i = 0; i <= kSteps; ++i) points.push_back(at(kFrom + kSweep * static_cast<float>(i) / kSteps, kOuter));
    for (int i = kSteps; i >= 0; --i) {
        const float t = static_cast<float>(i) / kSteps;
        const float middle = 1.0f - std::abs(2.0f * t - 1.0f);  // 0 at the tips, 1 at the grip
        points.push_back(at(kFrom + kSweep * t, 0.56f - 0.13f * middle));
    }
    return unitBox(VectorShape::polygon(points, Paint::linear({-0.3f, -0.3f}, grain, {0.4f, 0.4f}, wood))
                       .withOutline(0.035f, Color::hex(0x2A1E14)));
}

}  // namespace

VectorShape bowScreenPicture(std::string_view icon) {
    static const char* const kBows[] = {"bow-basicbow",  "bow-bouncebow", "bow-naturalbow", "bow-powerbow",
                                        "bow-shieldbow", "bow-splitbow",  "bow-triplebow"};
    static const std::uint32_t kWoods[] = {0xC08A4A, 0xA9B6C2, 0x6FBF4F, 0xC0392B, 0x4F86C6, 0xB072D0, 0xF0C030};
    for (std::size_t i = 0; i < 7; ++i) {
        if (icon == kBows[i]) return bowPicture(Color::hex(kWoods[i]), Color::hex(0x5A3A1E));
    }
    if (icon.rfind("bow-", 0) == 0) return bowPicture(Color::hex(kWoods[0]), Color::hex(0x5A3A1E));
    return iconPicture(icon);
}

VectorShape bowStringPicture() {
    const float tip = kOuter - 0.01f;
    VectorShape string = VectorShape::polyline({onLimb(kFrom, tip), onLimb(kFrom + kSweep, tip)}, 0.025f,
                                               Paint(Color::hex(0xF4F1E6)));
    return unitBox(string);
}

VectorShape padlockPicture() {
    // The body and its shackle in one outline: up the body's right side, over the shackle's
    // outer edge, back under its inner edge, and along a hairline under the shackle's feet.
    std::vector<Vec2> points = {{-0.34f, -0.44f}, {0.34f, -0.44f}, {0.34f, 0.04f}, {0.24f, 0.04f}};
    constexpr int kSteps = 12;
    for (int i = 1; i < kSteps; ++i) {
        const float a = std::numbers::pi_v<float> * static_cast<float>(i) / kSteps;
        points.push_back({0.24f * std::cos(a), 0.04f + 0.36f * std::sin(a)});
    }
    points.push_back({-0.24f, 0.04f});
    points.push_back({-0.13f, 0.04f});
    for (int i = kSteps - 1; i > 0; --i) {
        const float a = std::numbers::pi_v<float> * static_cast<float>(i) / kSteps;
        points.push_back({0.13f * std::cos(a), 0.04f + 0.25f * std::sin(a)});
    }
    points.push_back({0.13f, 0.04f});
    points.push_back({0.13f, 0.03f});
    points.push_back({-0.34f, 0.03f});
    return unitBox(
        VectorShape::polygon(points, Paint::linear({0, 0.4f}, Color::hex(0xE8E2D0), {0, -0.44f}, Color::hex(0x9A8F78)))
            .withOutline(0.04f, Color::hex(0x2A1E14)));
}

}  // namespace content
