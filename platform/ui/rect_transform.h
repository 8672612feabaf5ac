#pragma once
// Where a widget sits: a rectangle placed relative to its parent widget's
// rectangle by anchors, pivot, position and size (the canvas is the outermost
// rectangle). The object's transform scale (x, y) scales the widget and its
// children about the pivot, which is what panel animations use.

#include "platform/core/component.h"
#include "platform/ui/layout_frame.h"

namespace platform::ui {

class Canvas;

class RectTransform : public Component {
public:
    RectTransform() : Component(Tick::None) {}

    // Anchors are fractions of the parent rectangle; min == max pins a point,
    // min != max stretches the widget with the parent.
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    void setAnchorMin(Vec2 a) { anchorMin_ = a; }
    void setAnchorMax(Vec2 a) { anchorMax_ = a; }
    void setAnchors(Vec2 min, Vec2 max) {
        anchorMin_ = min;
        anchorMax_ = max;
    }
    // The point (fraction of the own rectangle) that position refers to and scale turns about.
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 p) { pivot_ = p; }
    // From the anchor reference point (between the anchors, by pivot) to the pivot.
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    void setAnchoredPosition(Vec2 p) { anchoredPosition_ = p; }
    // Size beyond the distance between the anchors (the size itself when they coincide).
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vec2 s) { sizeDelta_ = s; }

    // The corners relative to the anchor corners; setting them keeps the anchors.
    Vec2 offsetMin() const { return anchoredPosition_ - Vec2{sizeDelta_.x * pivot_.x, sizeDelta_.y * pivot_.y}; }
    Vec2 offsetMax() const {
        return anchoredPosition_ + Vec2{sizeDelta_.x * (1.0f - pivot_.x), sizeDelta_.y * (1.0f - pivot_.y)};
    }
    void setOffsets(Vec2 offsetMin, Vec2 offsetMax);

    // This widget's rectangle given its parent's.
    Rect rectIn(const Rect& parentRect) const;

    struct Resolved {
        Rect rect;           // in the parent's layout units
        LayoutFrame frame;   // maps this widget's (and its children's) layout units to the canvas
        Rect canvasRect() const { return frame.apply(rect); }
    };
    // Walks up to the canvas; always current, whatever changed since the last frame.
    Resolved resolve() const;
    Rect rect() const { return resolve().rect; }
    Rect canvasRect() const { return resolve().canvasRect(); }
    // In the screen's reference pixels (canvas units times the canvas scale factor).
    Rect screenRect() const;
    // From the screen's reference pixels to this widget's layout units (for drags).
    Vec2 screenVectorToLayout(Vec2 screenDelta) const;

    Canvas* canvas() const;
    // The parent widget's layout node, or null at the canvas (or outside any widget).
    RectTransform* parentRectTransform() const;

private:
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{0.0f, 0.0f};
    Vec2 sizeDelta_{100.0f, 100.0f};
};

// How the frame of a widget follows from its parent's frame and its own rectangle.
LayoutFrame childFrame(const LayoutFrame& parentFrame, const Rect& rect, Vec2 pivot, Vec2 scale);

}  // namespace platform::ui
