#pragma once
// A slider: a value between a minimum and a maximum, shown by a fill rectangle
// and an optional handle, set by pressing or dragging along its track. With
// interaction switched off it is a plain progress bar (scene loading).

#include "platform/core/handle.h"
#include "platform/ui/listeners.h"
#include "platform/ui/selectable.h"

namespace platform::ui {

class RectTransform;

enum class SlideDirection : std::uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable {
public:
    Slider() = default;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void setRange(float min, float max);
    // Rounds every value to a whole number.
    bool wholeNumbers() const { return wholeNumbers_; }
    void setWholeNumbers(bool on);
    float value() const { return value_; }
    // Clamped to the range; listeners hear of a change.
    void setValue(float value);
    // The same, without telling the listeners (a display refresh).
    void setValueWithoutNotify(float value);
    // 0..1 along the range.
    float normalizedValue() const;
    void setNormalizedValue(float t);

    SlideDirection direction() const { return direction_; }
    void setDirection(SlideDirection d);
    // The fill stretches from the start of its parent's rectangle to the value;
    // the handle sits at the value. Either may be left out.
    void setFillRect(RectTransform* fill);
    void setHandleRect(RectTransform* handle);

    Listeners<float>& onValueChanged() { return onValueChanged_; }

    bool acceptsDrag() const override { return true; }
    void pointerDown(const PointerEvent& event) override;
    void initializeDrag(const PointerEvent&) override {}
    void drag(const PointerEvent& event) override;

    // Places the fill and handle for the current value.
    void updateVisuals();
    void onEnable() override;

private:
    float clampValue(float v) const;
    void set(float v, bool notify);
    void followPointer(Vec2 screen);
    bool horizontal() const {
        return direction_ == SlideDirection::LeftToRight || direction_ == SlideDirection::RightToLeft;
    }
    bool reversed() const {
        return direction_ == SlideDirection::RightToLeft || direction_ == SlideDirection::TopToBottom;
    }

    float min_ = 0.0f;
    float max_ = 1.0f;
    float value_ = 0.0f;
    bool wholeNumbers_ = false;
    SlideDirection direction_ = SlideDirection::LeftToRight;
    Ref<RectTransform> fill_;
    Ref<RectTransform> handle_;
    Listeners<float> onValueChanged_;
};

}  // namespace platform::ui
