/*
 * Holds a number within a range and shows it by moving the anchors of a fill and a handle. Changes
 * to the value pass through set, which clamps, stores, redraws and then tells the listeners if
 * asked. Pointer input runs the other way: followPointer turns a screen position into a fraction
 * of the track, and setNormalizedValue maps that onto the range.
 */
#include "platform/ui/slider.h"

#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

#include <cmath>

namespace platform::ui {

void Slider::setRange(float min, float max) {
    min_ = min;
    // A reversed range collapses to its minimum: setRange(5, 2) gives 5 to 5, so the value becomes
    // 5 and normalizedValue reports 0.
    max_ = max < min ? min : max;
    set(value_, true);
}

void Slider::setWholeNumbers(bool on) {
    wholeNumbers_ = on;
    set(value_, true);
}

float Slider::clampValue(float v) const {
    // NaN fails both comparisons below and would pass through the clamp unchanged.
    if (std::isnan(v)) v = min_;
    v = v < min_ ? min_ : (v > max_ ? max_ : v);
    if (wholeNumbers_) v = std::round(v);
    return v;
}

void Slider::set(float v, bool notify) {
    const float clamped = clampValue(v);
    // Compared after clamping, so dragging on past the end of the track does not notify again.
    const bool changed = clamped != value_;
    value_ = clamped;
    updateVisuals();
    // Listeners run last and so find the new value stored and the fill and handle already placed.
    if (changed && notify) onValueChanged_.invoke(value_);
}

void Slider::setValue(float v) { set(v, true); }
void Slider::setValueWithoutNotify(float v) { set(v, false); }

float Slider::normalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f; }

void Slider::setNormalizedValue(float t) { setValue(min_ + (max_ - min_) * clamp01(t)); }

void Slider::setDirection(SlideDirection d) {
    direction_ = d;
    updateVisuals();
}

void Slider::setFillRect(RectTransform* fill) {
    fill_ = fill;
    updateVisuals();
}

void Slider::setHandleRect(RectTransform* handle) {
    handle_ = handle;
    updateVisuals();
}

// Only anchors along the sliding axis depend on the value; the other axis spans the parent. At t =
// 0.25 a RightToLeft fill runs from 0.75 to 1 and its handle sits at 0.75.
void Slider::updateVisuals() {
    const float t = normalizedValue();
    const float from = reversed() ? 1.0f - t : 0.0f;
    const float to = reversed() ? 1.0f : t;
    const float at = reversed() ? 1.0f - t : t;
    if (RectTransform* fill = fill_.get()) {
        if (horizontal()) {
            fill->setAnchors({from, 0.0f}, {to, 1.0f});
        } else {
            fill->setAnchors({0.0f, from}, {1.0f, to});
        }
    }
    if (RectTransform* handle = handle_.get()) {
        if (horizontal()) {
            handle->setAnchors({at, 0.0f}, {at, 1.0f});
        } else {
            handle->setAnchors({0.0f, at}, {1.0f, at});
        }
    }
}

void Slider::onEnable() {
    Selectable::onEnable();
    updateVisuals();
}

void Slider::followPointer(Vec2 screen) {
    // The track is the area the handle (or fill) moves in.
    const RectTransform* track = nullptr;
    // The parent is measured because the handle's own rectangle moves with the value.
    if (RectTransform* handle = handle_.get()) track = handle->parentRectTransform();
    if (!track) {
        if (RectTransform* fill = fill_.get()) track = fill->parentRectTransform();
    }
    if (!track) track = gameObject().getComponent<RectTransform>();
    if (!track) return;
    const Rect area = track->screenRect();
    float t = 0.0f;
    if (horizontal()) {
        if (area.width <= 0.0f) return;
        // A track starting at 100 and 200 wide puts a pointer at 150 at 0.25, or 0.75 when
        // reversed. Positions off the track are clamped in setNormalizedValue.
        t = (screen.x - area.x) / area.width;
    } else {
        if (area.height <= 0.0f) return;
        t = (screen.y - area.y) / area.height;
    }
    setNormalizedValue(reversed() ? 1.0f - t : t);
}

void Slider::pointerDown(const PointerEvent& event) {
    Selectable::pointerDown(event);
    // The value jumps to the pressed spot at once, without waiting for a drag.
    if (isInteractable()) followPointer(event.position);
}

void Slider::drag(const PointerEvent& event) {
    if (isInteractable()) followPointer(event.position);
}

}  // namespace platform::ui
