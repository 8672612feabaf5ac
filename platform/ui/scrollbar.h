#pragma once
// A scroll bar: a handle sliding along a track. The value (0..1) is where the
// handle stands, the size (0..1) how much of the track it covers. Dragging the
// handle moves it; pressing the track beside it jumps one handle length.

#include "platform/core/handle.h"
#include "platform/render/rect.h"
#include "platform/ui/listeners.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"

namespace platform::ui {

class RectTransform;

class Scrollbar : public Selectable {
public:
    Scrollbar() = default;

    float value() const { return value_; }
    void setValue(float value);
    void setValueWithoutNotify(float value);
    float size() const { return size_; }
    void setSize(float size);
    // 0 or 1: continuous; otherwise the value snaps to that many evenly spaced stops.
    int numberOfSteps() const { return steps_; }
    void setNumberOfSteps(int steps);
    SlideDirection direction() const { return direction_; }
    void setDirection(SlideDirection d);
    // The handle, a child of the track area.
    void setHandleRect(RectTransform* handle);
    RectTransform* handleRect() const { return handle_.get(); }

    // A finger is dragging the handle.
    bool isDragging() const { return dragging_; }

    Listeners<float>& onValueChanged() { return onValueChanged_; }

    bool acceptsDrag() const override { return true; }
    void pointerDown(const PointerEvent& event) override;
    void pointerUp(const PointerEvent& event) override;
    void initializeDrag(const PointerEvent&) override {}
    void beginDrag(const PointerEvent& event) override;
    void drag(const PointerEvent& event) override;
    void endDrag(const PointerEvent& event) override;

    void updateVisuals();
    void onEnable() override;
    void onDisable() override;

private:
    void set(float v, bool notify);
    float stepped(float v) const;
    // The track in screen pixels and the pointer's place along it (0..1).
    Rect trackRect() const;
    float along(Vec2 screen, const Rect& track) const;
    bool horizontal() const {
        return direction_ == SlideDirection::LeftToRight || direction_ == SlideDirection::RightToLeft;
    }
    bool reversed() const {
        return direction_ == SlideDirection::RightToLeft || direction_ == SlideDirection::TopToBottom;
    }

    float value_ = 0.0f;
    float size_ = 0.2f;
    int steps_ = 0;
    SlideDirection direction_ = SlideDirection::LeftToRight;
    Ref<RectTransform> handle_;
    Listeners<float> onValueChanged_;
    bool onHandle_ = false;
    bool dragging_ = false;
    float grabOffset_ = 0.0f;  // pointer's place on the handle, as a track fraction
};

}  // namespace platform::ui
