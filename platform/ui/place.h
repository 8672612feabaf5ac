#pragma once
// Where a widget goes, from a few numbers: an anchor on the parent, a position
// from it and a size, or margins for a widget that stretches with its parent.
// A Grid hands out the places of equally sized cells, so screens are laid out
// from a handful of values instead of one pixel position per widget.

#include "platform/core/math.h"

namespace platform::ui {

class RectTransform;

namespace anchor {
inline constexpr Vec2 kCenter{0.5f, 0.5f};
inline constexpr Vec2 kTop{0.5f, 1.0f};
inline constexpr Vec2 kBottom{0.5f, 0.0f};
inline constexpr Vec2 kLeft{0.0f, 0.5f};
inline constexpr Vec2 kRight{1.0f, 0.5f};
inline constexpr Vec2 kTopLeft{0.0f, 1.0f};
inline constexpr Vec2 kTopRight{1.0f, 1.0f};
inline constexpr Vec2 kBottomLeft{0.0f, 0.0f};
inline constexpr Vec2 kBottomRight{1.0f, 0.0f};
}  // namespace anchor

struct Place {
    Vec2 anchorMin = anchor::kCenter;
    Vec2 anchorMax = anchor::kCenter;
    Vec2 pivot = anchor::kCenter;
    Vec2 position;            // from the anchor to the pivot
    Vec2 size{100.0f, 100.0f};  // beyond the anchors' span (the size when they meet)

    // Pinned to one anchor point; the pivot is the same point of the widget, so
    // Place::at(anchor::kTopRight, {-20, -20}, {80, 80}) sits 20 in from the corner.
    static constexpr Place at(Vec2 anchorPoint, Vec2 position, Vec2 size) {
        return {anchorPoint, anchorPoint, anchorPoint, position, size};
    }
    static constexpr Place centered(Vec2 size, Vec2 offset = {}) { return at(anchor::kCenter, offset, size); }
    // Stretched over the parent, inset by the margins.
    static constexpr Place stretch(float left, float bottom, float right, float top) {
        return {{0.0f, 0.0f}, {1.0f, 1.0f}, anchor::kCenter, {(left - right) * 0.5f, (bottom - top) * 0.5f},
                {-(left + right), -(bottom + top)}};
    }
    static constexpr Place fill(float margin = 0.0f) { return stretch(margin, margin, margin, margin); }
    // A band across the top or bottom edge, or down the left or right edge.
    static constexpr Place topBand(float height, float margin = 0.0f) {
        return {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, -margin}, {-2.0f * margin, height}};
    }
    static constexpr Place bottomBand(float height, float margin = 0.0f) {
        return {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, margin}, {-2.0f * margin, height}};
    }
    static constexpr Place leftBand(float width, float margin = 0.0f) {
        return {{0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.5f}, {margin, 0.0f}, {width, -2.0f * margin}};
    }
    static constexpr Place rightBand(float width, float margin = 0.0f) {
        return {{1.0f, 0.0f}, {1.0f, 1.0f}, {1.0f, 0.5f}, {-margin, 0.0f}, {width, -2.0f * margin}};
    }

    constexpr Place moved(Vec2 by) const {
        Place p = *this;
        p.position = position + by;
        return p;
    }
    constexpr Place withPivot(Vec2 p) const {
        Place out = *this;
        out.pivot = p;
        return out;
    }

    void applyTo(RectTransform& rect) const;
};

// Equal cells in rows and columns. `first` is where the first cell's centre
// sits from `anchorPoint`; cells run right, then down.
struct Grid {
    Vec2 anchorPoint = anchor::kCenter;
    Vec2 first;
    Vec2 cell{100.0f, 100.0f};
    Vec2 gap{10.0f, 10.0f};
    int columns = 1;

    // A grid of columns x rows cells centred on the anchor.
    static Grid centered(int columns, int rows, Vec2 cell, Vec2 gap, Vec2 anchorPoint = anchor::kCenter,
                         Vec2 offset = {});

    Place cellAt(int column, int row) const;
    Place at(int index) const { return cellAt(index % (columns > 0 ? columns : 1), index / (columns > 0 ? columns : 1)); }
    // A cell stretched over several columns and rows.
    Place span(int column, int row, int columnCount, int rowCount) const;
};

}  // namespace platform::ui
