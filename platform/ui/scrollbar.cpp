/*
 * Turns presses and drags on a track into a value and shows that value through the handle's
 * anchors. Pointer positions pass through along(), which measures from the end where the value is
 * 0, so the press and drag code needs no case for direction. Value changes go through set(), which
 * clamps, snaps, redraws and then notifies. A press decides whether the handle was hit, and the
 * drag that follows relies on it.
 */
#include "platform/ui/scrollbar.h"

#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"

#include <cmath>

namespace platform::ui {

float Scrollbar::stepped(float v) const {
    if (std::isnan(v)) v = 0.0f;
    v = clamp01(v);
    if (steps_ > 1) {
        const float stepsize = 1.0f / static_cast<float>(steps_ - 1);
        // Five steps lie 0.25 apart, so 0.6 becomes 2.4 steps, rounds to 2 and gives 0.5.
        v = std::round(v / stepsize) * stepsize;
    }
    return v;
}

void Scrollbar::set(float v, bool notify) {
    const float next = stepped(v);
    const bool changed = next != value_;
    value_ = next;
    updateVisuals();
    // The value is stored before listeners run, so they read the new one, and setting the same
    // value again stays silent.
    if (changed && notify) onValueChanged_.invoke(value_);
}

void Scrollbar::setValue(float v) { set(v, true); }
void Scrollbar::setValueWithoutNotify(float v) { set(v, false); }

void Scrollbar::setSize(float size) {
    size_ = std::isnan(size) ? 1.0f : clamp01(size);
    updateVisuals();
}

void Scrollbar::setNumberOfSteps(int steps) {
    steps_ = steps < 0 ? 0 : steps;
    set(value_, true);
}

void Scrollbar::setDirection(SlideDirection d) {
    direction_ = d;
    updateVisuals();
}

void Scrollbar::setHandleRect(RectTransform* handle) {
    handle_ = handle;
    updateVisuals();
}

void Scrollbar::updateVisuals() {
    RectTransform* handle = handle_.get();
    if (!handle) return;
    const float v = reversed() ? 1.0f - value_ : value_;
    // The handle travels only the part of the track it does not cover: value 0.5 and size 0.2 give
    // 0.4 to 0.6. On the other axis it fills the track.
    const float from = v * (1.0f - size_);
    const float to = from + size_;
    if (horizontal()) {
        handle->setAnchors({from, 0.0f}, {to, 1.0f});
    } else {
        handle->setAnchors({0.0f, from}, {1.0f, to});
    }
}

void Scrollbar::onEnable() {
    Selectable::onEnable();
    updateVisuals();
}

void Scrollbar::onDisable() {
    dragging_ = false;
    onHandle_ = false;
    Selectable::onDisable();
}

Rect Scrollbar::trackRect() const {
    if (RectTransform* handle = handle_.get()) {
        if (const RectTransform* area = handle->parentRectTransform()) return area->screenRect();
    }
    if (const auto* own = gameObject().getComponent<RectTransform>()) return own->screenRect();
    return {};
}

float Scrollbar::along(Vec2 screen, const Rect& track) const {
    // Left unclamped, so a pointer beyond the track gives a fraction outside 0..1; set() limits
    // the final value.
    const float t = horizontal() ? (track.width > 0.0f ? (screen.x - track.x) / track.width : 0.0f)
                                 : (track.height > 0.0f ? (screen.y - track.y) / track.height : 0.0f);
    return reversed() ? 1.0f - t : t;
}

void Scrollbar::pointerDown(const PointerEvent& event) {
    Selectable::pointerDown(event);
    if (!isInteractable()) return;
    const Rect track = trackRect();
    const float at = along(event.position, track);
    const float v = value_;
    const float handleStart = v * (1.0f - size_);
    if (at >= handleStart && at <= handleStart + size_) {
        onHandle_ = true;
        // Remembering where the handle was gripped keeps it from jumping under the pointer when a
        // drag begins.
        grabOffset_ = at - handleStart;
        return;
    }
    // Beside the handle: one page towards the press.
    onHandle_ = false;
    // A handle of size 0 would otherwise never page.
    const float page = size_ > 0.0f ? size_ : 0.1f;
    setValue(at < handleStart ? value_ - page : value_ + page);
}

void Scrollbar::pointerUp(const PointerEvent& event) {
    Selectable::pointerUp(event);
    onHandle_ = false;
}

void Scrollbar::beginDrag(const PointerEvent& event) {
    if (!isInteractable()) return;
    dragging_ = true;
    if (!onHandle_) {
        // Dragging from the track picks the handle up by its middle.
        onHandle_ = true;
        grabOffset_ = size_ * 0.5f;
    }
    drag(event);
}

void Scrollbar::drag(const PointerEvent& event) {
    if (!dragging_ || !isInteractable()) return;
    const float free = 1.0f - size_;
    // A handle that fills the track has nowhere to go, and the division below needs free room.
    if (free <= 0.0f) return;
    const float at = along(event.position, trackRect());
    // Reverses the placement in updateVisuals: pointer at 0.6, grip 0.1 and size 0.2 give 0.5 /
    // 0.8 = 0.625.
    setValue((at - grabOffset_) / free);
}

void Scrollbar::endDrag(const PointerEvent&) {
    dragging_ = false;
    onHandle_ = false;
}

}  // namespace platform::ui
