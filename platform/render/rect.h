/*
 * Keeps a rectangle as one corner and a size, and computes the other edges, the corners and the
 * centre from these on request. Sizes are not checked, so a width or height can be negative, and
 * empty() reports such a rectangle as empty.
 */
#pragma once
// An axis-aligned rectangle in reference pixels (or any 2D space): x, y is the
// bottom-left corner, y grows upwards.

#include "platform/core/math.h"

#include <algorithm>

namespace platform {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
    static constexpr Rect fromCenter(Vec2 center, Vec2 size) {
        return {center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
    }
    // The corners may come in any order; the smaller coordinates become x and y, so the size is
    // never negative.
    static constexpr Rect fromCorners(Vec2 a, Vec2 b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x) - std::min(a.x, b.x),
                std::max(a.y, b.y) - std::min(a.y, b.y)};
    }

    constexpr float left() const { return x; }
    constexpr float right() const { return x + width; }
    constexpr float bottom() const { return y; }
    constexpr float top() const { return y + height; }
    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + width, y + height}; }
    constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr bool empty() const { return width <= 0.0f || height <= 0.0f; }

    // Left and bottom edges count as inside, right and top do not, so a point on the border of two
    // adjoining rectangles belongs to one only.
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    constexpr bool overlaps(const Rect& o) const {
        // Strict comparisons: rectangles that merely touch do not overlap.
        return x < o.right() && o.x < right() && y < o.top() && o.y < top();
    }
    // The common part; an empty rectangle when they do not overlap.
    constexpr Rect intersect(const Rect& o) const {
        const float l = std::max(x, o.x), b = std::max(y, o.y);
        const float r = std::min(right(), o.right()), t = std::min(top(), o.top());
        return {l, b, std::max(0.0f, r - l), std::max(0.0f, t - b)};
    }
    // Moves each side in by d; a width of 4 inset by 3 becomes -2.
    constexpr Rect inset(float d) const { return {x + d, y + d, width - 2.0f * d, height - 2.0f * d}; }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace platform
