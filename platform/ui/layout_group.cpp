/*
 * Arranges a widget's active children in a row, a column or a grid. apply() gathers the children,
 * adds up the space they need, optionally resizes its own widget to that, and then places them.
 * The order matters: the alignment uses the widget's rectangle as it is after the resize.
 */
#include "platform/ui/layout_group.h"

#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"

#include <algorithm>
#include <vector>

namespace platform::ui {

void LayoutGroup::apply() {
    RectTransform* own = gameObject().getComponent<RectTransform>();
    if (!own) return;
    std::vector<RectTransform*> items;
    for (Transform* child : transform().children()) {
        // Tests the child's own flag, not the hierarchy's, so a group can be laid out while a
        // parent is still inactive.
        if (!child->gameObject().activeSelf()) continue;
        if (RectTransform* rt = child->gameObject().getComponent<RectTransform>()) items.push_back(rt);
    }
    // A cell size above 0 overrides the child's own size, separately for each axis.
    auto sizeOf = [&](const RectTransform* rt) {
        const Vec2 own = rt->sizeDelta();
        return Vec2{cellSize_.x > 0.0f ? cellSize_.x : own.x, cellSize_.y > 0.0f ? cellSize_.y : own.y};
    };

    // The extent the children need, measured from the top-left inner corner.
    Vec2 needed{padding_.left + padding_.right, padding_.top + padding_.bottom};
    const int columns = axis_ == LayoutAxis::Grid ? columns_ : 1;
    if (axis_ == LayoutAxis::Horizontal) {
        float cross = 0.0f;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const Vec2 s = sizeOf(items[i]);
            needed.x += s.x + (i > 0 ? spacing_.x : 0.0f);
            cross = std::max(cross, s.y);
        }
        needed.y += cross;
    } else if (axis_ == LayoutAxis::Vertical) {
        float cross = 0.0f;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const Vec2 s = sizeOf(items[i]);
            needed.y += s.y + (i > 0 ? spacing_.y : 0.0f);
            cross = std::max(cross, s.x);
        }
        needed.x += cross;
    } else {
        // Rounds up: 7 items in 3 columns give (7 + 2) / 3 = 3 rows. The column count is a divisor
        // here and below, so it must be at least 1. A grid with fewer items than columns is only
        // as wide as its items.
        const int rows = static_cast<int>((items.size() + static_cast<std::size_t>(columns) - 1) / static_cast<std::size_t>(columns));
        const int used = std::min<int>(columns, static_cast<int>(items.size()));
        needed.x += cellSize_.x * static_cast<float>(used) + spacing_.x * static_cast<float>(std::max(0, used - 1));
        needed.y += cellSize_.y * static_cast<float>(rows) + spacing_.y * static_cast<float>(std::max(0, rows - 1));
    }

    if (fit_) {
        // Only along the layout direction, and only where the widget is not stretched.
        Vec2 size = own->sizeDelta();
        // With differing anchors the widget's size follows its parent and sizeDelta is not the
        // size itself, so such an axis is left alone.
        const bool fitX = axis_ != LayoutAxis::Vertical && own->anchorMin().x == own->anchorMax().x;
        const bool fitY = axis_ != LayoutAxis::Horizontal && own->anchorMin().y == own->anchorMax().y;
        if (fitX) size.x = needed.x;
        if (fitY) size.y = needed.y;
        own->setSizeDelta(size);
    }

    const Rect area = own->rect();
    const float innerWidth = area.width - padding_.left - padding_.right;
    const float innerHeight = area.height - padding_.top - padding_.bottom;
    // With 60 units free, Center shifts by 30 and End by 60. A child larger than the inner area
    // makes this negative and sticks out past the padding.
    auto crossOffset = [&](float free) {
        switch (cross_) {
            case CrossAlign::Start: return 0.0f;
            case CrossAlign::Center: return free * 0.5f;
            case CrossAlign::End: return free;
        }
        return 0.0f;
    };

    float x = padding_.left, y = padding_.top;  // from the top-left corner, y downwards
    for (std::size_t i = 0; i < items.size(); ++i) {
        RectTransform* rt = items[i];
        const Vec2 s = sizeOf(rt);
        Vec2 topLeft;
        if (axis_ == LayoutAxis::Horizontal) {
            topLeft = {x, padding_.top + crossOffset(innerHeight - s.y)};
            x += s.x + spacing_.x;
        } else if (axis_ == LayoutAxis::Vertical) {
            topLeft = {padding_.left + crossOffset(innerWidth - s.x), y};
            y += s.y + spacing_.y;
        } else {
            // Item 4 in 3 columns goes to column 1, row 1; rows fill from left to right.
            const int column = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
            topLeft = {padding_.left + static_cast<float>(column) * (cellSize_.x + spacing_.x),
                       padding_.top + static_cast<float>(row) * (cellSize_.y + spacing_.y)};
        }
        // Both anchors on the parent's top-left corner make sizeDelta the child's full size and
        // its position an offset from that corner.
        rt->setAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        rt->setSizeDelta(s);
        const Vec2 pivot = rt->pivot();
        // The position is that of the pivot, with y upwards: a 100x40 child at (10, 10) with a
        // centred pivot gets (60, -30).
        rt->setAnchoredPosition({topLeft.x + s.x * pivot.x, -(topLeft.y + s.y * (1.0f - pivot.y))});
    }
}

}  // namespace platform::ui
