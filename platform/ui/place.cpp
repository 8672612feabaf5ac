/*
 * Turns grid columns and rows into anchored places, measured between cell centres with y up, so
 * lower rows have smaller y.
 */
#include "platform/ui/place.h"

#include "platform/ui/rect_transform.h"

namespace platform::ui {

void Place::applyTo(RectTransform& rect) const {
    rect.setAnchors(anchorMin, anchorMax);
    rect.setPivot(pivot);
    rect.setAnchoredPosition(position);
    rect.setSizeDelta(size);
}

Grid Grid::centered(int columns, int rows, Vec2 cell, Vec2 gap, Vec2 anchorPoint, Vec2 offset) {
    const float cols = static_cast<float>(columns < 1 ? 1 : columns);
    const float rowCount = static_cast<float>(rows < 1 ? 1 : rows);
    // For 3 x 2 cells of 100 x 50 with gaps of 10 and no offset, whole is 320 x 110 and the first
    // centre is (-110, 30).
    const Vec2 whole{cols * cell.x + (cols - 1.0f) * gap.x, rowCount * cell.y + (rowCount - 1.0f) * gap.y};
    Grid g;
    g.anchorPoint = anchorPoint;
    g.first = offset + Vec2{-whole.x * 0.5f + cell.x * 0.5f, whole.y * 0.5f - cell.y * 0.5f};
    g.cell = cell;
    g.gap = gap;
    g.columns = columns < 1 ? 1 : columns;
    return g;
}

Place Grid::cellAt(int column, int row) const {
    const Vec2 centre = first + Vec2{static_cast<float>(column) * (cell.x + gap.x), -static_cast<float>(row) * (cell.y + gap.y)};
    return Place{anchorPoint, anchorPoint, anchor::kCenter, centre, cell};
}

Place Grid::span(int column, int row, int columnCount, int rowCount) const {
    const float c = static_cast<float>(columnCount < 1 ? 1 : columnCount);
    const float r = static_cast<float>(rowCount < 1 ? 1 : rowCount);
    const Vec2 size{c * cell.x + (c - 1.0f) * gap.x, r * cell.y + (r - 1.0f) * gap.y};
    const Place firstCell = cellAt(column, row);
    // The centre moves right and down by half the added size: two 100-wide columns with a gap of
    // 10 are 210 wide, so it shifts by 55.
    const Vec2 centre = firstCell.position + Vec2{(size.x - cell.x) * 0.5f, -(size.y - cell.y) * 0.5f};
    return Place{anchorPoint, anchorPoint, anchor::kCenter, centre, size};
}

}  // namespace platform::ui
