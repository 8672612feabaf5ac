#pragma once
// A vertex colour as the backend hands it to the device: 8 bits a channel, straight
// (not premultiplied) alpha. A crowd's draw list holds hundreds of thousands of vertices a
// frame, so four bytes here instead of sixteen is most of what keeps it small.

#include "platform/core/color.h"
#include "platform/core/math.h"

#include <cstdint>

namespace platform {

struct PackedColor {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr PackedColor() = default;
    constexpr PackedColor(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_)
        : r(r_), g(g_), b(b_), a(a_) {}
    // Each channel clamped to 0..1 and rounded to the nearest step.
    PackedColor(Color c)  // NOLINT: shapes are coloured in floats and stored packed
        : r(channel(c.r)), g(channel(c.g)), b(channel(c.b)), a(channel(c.a)) {}

    static std::uint8_t channel(float v) { return static_cast<std::uint8_t>(clamp01(v) * 255.0f + 0.5f); }

    Color unpacked() const {
        constexpr float k = 1.0f / 255.0f;
        return {static_cast<float>(r) * k, static_cast<float>(g) * k, static_cast<float>(b) * k,
                static_cast<float>(a) * k};
    }
    bool opaque() const { return a == 255; }
    bool operator==(const PackedColor&) const = default;
};

// Multiplies packed colours by one tint, rounding to the nearest step; a white tint leaves
// them exactly as they are. The tint is held in 16-bit fixed point, so many vertices are
// tinted with integer arithmetic alone.
class PackedTint {
public:
    explicit PackedTint(Color tint)
        : r_(factor(tint.r)), g_(factor(tint.g)), b_(factor(tint.b)), a_(factor(tint.a)) {}

    PackedColor operator()(PackedColor c) const {
        return {scale(c.r, r_), scale(c.g, g_), scale(c.b, b_), scale(c.a, a_)};
    }
    bool identity() const { return r_ == kOne && g_ == kOne && b_ == kOne && a_ == kOne; }

private:
    static constexpr std::uint32_t kOne = 1u << 16;
    static std::uint32_t factor(float v) { return static_cast<std::uint32_t>(clamp01(v) * static_cast<float>(kOne) + 0.5f); }
    static std::uint8_t scale(std::uint8_t c, std::uint32_t f) {
        return static_cast<std::uint8_t>((static_cast<std::uint32_t>(c) * f + (kOne >> 1)) >> 16);
    }

    std::uint32_t r_, g_, b_, a_;
};

inline PackedColor operator*(PackedColor c, Color tint) { return PackedTint(tint)(c); }

}  // namespace platform
