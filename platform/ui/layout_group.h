#pragma once
// Lays out a widget's active children in a row, a column or a grid from a few
// numbers (padding, spacing, cell size), and can grow the widget to fit them
// (the content of a scroll view). Runs every frame and on demand.

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform::ui {

enum class LayoutAxis : std::uint8_t { Horizontal, Vertical, Grid };
// Where children sit across the layout's direction.
enum class CrossAlign : std::uint8_t { Start, Center, End };

struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
    static constexpr Padding all(float p) { return {p, p, p, p}; }
};

class LayoutGroup : public Component {
public:
    LayoutGroup() : Component(Tick::Update) {}
    explicit LayoutGroup(LayoutAxis axis) : Component(Tick::Update), axis_(axis) {}

    LayoutAxis axis() const { return axis_; }
    void setAxis(LayoutAxis axis) { axis_ = axis; }
    void setPadding(Padding padding) { padding_ = padding; }
    Padding padding() const { return padding_; }
    void setSpacing(Vec2 spacing) { spacing_ = spacing; }
    Vec2 spacing() const { return spacing_; }
    // Every child gets this size; a zero component keeps the child's own.
    void setCellSize(Vec2 size) { cellSize_ = size; }
    Vec2 cellSize() const { return cellSize_; }
    // Grid only: cells per row (at least 1).
    void setColumns(int columns) { columns_ = columns < 1 ? 1 : columns; }
    void setCrossAlign(CrossAlign align) { cross_ = align; }
    // Grows or shrinks the widget along the layout direction to hold its children.
    void setFitContent(bool on) { fit_ = on; }

    // Places the children now.
    void apply();
    void update() override { apply(); }
    void onEnable() override { apply(); }

private:
    LayoutAxis axis_ = LayoutAxis::Horizontal;
    Padding padding_;
    Vec2 spacing_{0.0f, 0.0f};
    Vec2 cellSize_{0.0f, 0.0f};
    int columns_ = 1;
    CrossAlign cross_ = CrossAlign::Center;
    bool fit_ = false;
};

}  // namespace platform::ui
