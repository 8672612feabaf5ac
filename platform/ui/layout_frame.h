#pragma once
// Maps one layout level's coordinates to the canvas: a translation and a scale
// per axis (widgets are never rotated). Each widget's scale about its pivot adds
// one more level for the widget and everything inside it.

#include "platform/core/math.h"
#include "platform/render/rect.h"

namespace platform::ui {

struct LayoutFrame {
    Vec2 origin{0.0f, 0.0f};
    Vec2 scale{1.0f, 1.0f};

    constexpr Vec2 apply(Vec2 p) const { return {origin.x + scale.x * p.x, origin.y + scale.y * p.y}; }
    constexpr Vec2 applyVector(Vec2 v) const { return {scale.x * v.x, scale.y * v.y}; }
    // Scale may be negative (a mirrored widget); the rectangle stays well formed.
    constexpr Rect apply(const Rect& r) const { return Rect::fromCorners(apply(r.min()), apply(r.max())); }
    // A canvas distance back in this frame's units; zero along a collapsed axis.
    constexpr Vec2 vectorToLocal(Vec2 v) const {
        return {scale.x != 0.0f ? v.x / scale.x : 0.0f, scale.y != 0.0f ? v.y / scale.y : 0.0f};
    }
    constexpr Vec2 toLocal(Vec2 p) const { return vectorToLocal(p - origin); }

    // This frame with a further scale s about the point `pivot` (in this frame's units).
    constexpr LayoutFrame scaledAbout(Vec2 pivot, Vec2 s) const {
        const Vec2 shifted{pivot.x * (1.0f - s.x), pivot.y * (1.0f - s.y)};
        return {apply(shifted), {scale.x * s.x, scale.y * s.y}};
    }
};

}  // namespace platform::ui
