#pragma once
// How a filled shape is coloured: one colour, or a linear gradient between two
// points, optionally with texture coordinates mapped from positions.

#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/render/rect.h"

#include <optional>

namespace platform {

struct LinearGradient {
    Vec2 from;  // in the same space as the shape's points
    Vec2 to;
    Color fromColor;
    Color toColor;

    // The colour at a point: projected onto the from-to axis, clamped at both ends.
    Color at(Vec2 p) const {
        const Vec2 axis = to - from;
        const float len2 = axis.lengthSquared();
        const float t = len2 > 0.0f ? clamp01(Vec2::dot(p - from, axis) / len2) : 0.0f;
        return Color::lerp(fromColor, toColor, t);
    }
    bool operator==(const LinearGradient&) const = default;
};

// Texture coordinates from positions: the rectangle `area` (shape space) shows the
// part `uv` of the texture (0..1, v = 0 at the texture's top row).
struct TextureMapping {
    Rect area;
    Rect uv{0, 0, 1, 1};

    Vec2 at(Vec2 p) const {
        const float u = area.width != 0.0f ? (p.x - area.x) / area.width : 0.0f;
        const float v = area.height != 0.0f ? (p.y - area.y) / area.height : 0.0f;
        // Shape space has y up, texture rows go down.
        return {uv.x + u * uv.width, uv.y + (1.0f - v) * uv.height};
    }
    bool operator==(const TextureMapping&) const = default;
};

struct Paint {
    Color color = Color::white();
    std::optional<LinearGradient> gradient;
    std::optional<TextureMapping> mapping;

    Paint() = default;
    Paint(Color c) : color(c) {}  // NOLINT: a colour is the common paint
    static Paint linear(Vec2 from, Color fromColor, Vec2 to, Color toColor) {
        Paint p(fromColor);
        p.gradient = LinearGradient{from, to, fromColor, toColor};
        return p;
    }

    Color at(Vec2 p) const { return gradient ? gradient->at(p) : color; }
    Vec2 uvAt(Vec2 p) const { return mapping ? mapping->at(p) : Vec2{}; }
    bool operator==(const Paint&) const = default;

    // The same paint multiplied by a tint (a renderer's colour, a fading alpha).
    Paint tinted(Color tint) const {
        Paint p = *this;
        p.color = p.color * tint;
        if (p.gradient) {
            p.gradient->fromColor = p.gradient->fromColor * tint;
            p.gradient->toColor = p.gradient->toColor * tint;
        }
        return p;
    }
};

}  // namespace platform
