/*
 * Moves a content rectangle by its anchored position, in answer to drags, scroll bars, code and
 * leftover speed. Those paths end in setContentPosition, which respects the enabled axes and
 * refreshes the bars. offsetFor supplies the correction that brings the content back to the view's
 * edges, and dragging, pull-back, clamping and bar sizes all use it. step() runs once per update:
 * it moves released content, measures the speed of dragged content, and then reports a changed
 * normalized position, so several moves between two steps give one notification.
 */
#include "platform/ui/scroll_view.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scrollbar.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform::ui {

namespace {

// A critically damped spring towards target (the classic game "smooth damp").
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The elasticity may be set to 0, and the division below needs a positive time.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x) without calling it: smoothTime 0.1 and dt 0.02 give omega 20, x 0.4 and
    // a decay of about 0.67. It stays between 0 and 1 for long frames, so the spring cannot blow
    // up.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = dt > 0.0f ? (result - target) / dt : 0.0f;
    }
    return result;
}

// How far a finger pulling past the end moves the content: less the further it goes.
float rubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // The result keeps the sign of the pull and stays below viewSize: 100 past the end of a view
    // 100 wide gives 1 - 1/1.55, so about 35 units.
    const float k = 1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f);
    return k * viewSize * (overStretching < 0.0f ? -1.0f : 1.0f);
}

float axisOf(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
void setAxis(Vec2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

}  // namespace

// The bars can outlive this view, so its listeners have to be taken off them.
ScrollView::~ScrollView() {
    detachScrollbar(hBar_, hListener_);
    detachScrollbar(vBar_, vListener_);
}

void ScrollView::setContent(RectTransform* content) {
    content_ = content;
    // Without this, the next step would take the jump from the old content's position to the new
    // one's as drag speed.
    hasPrevious_ = false;
}

void ScrollView::setViewport(RectTransform* viewport) { viewport_ = viewport; }

RectTransform* ScrollView::viewport() const {
    if (RectTransform* v = viewport_.get()) return v;
    return gameObject().getComponent<RectTransform>();
}

void ScrollView::detachScrollbar(Ref<Scrollbar>& bar, std::uint32_t& listener) {
    if (Scrollbar* old = bar.get()) old->onValueChanged().remove(listener);
    bar.reset();
    listener = 0;
}

void ScrollView::attachScrollbar(Ref<Scrollbar>& bar, std::uint32_t& listener, Scrollbar* next, bool horizontalAxis) {
    // Detaching first keeps a bar that is set twice from holding two listeners, and passing null
    // simply removes the bar.
    detachScrollbar(bar, listener);
    if (!next) return;
    bar = next;
    Ref<ScrollView> self(this);
    listener = next->onValueChanged().add([self, horizontalAxis](float value) {
        ScrollView* view = self.get();
        // The view is looked up on each call, as the listener holds a reference and not a bare
        // pointer. Changes made while syncScrollbars runs are ignored, or the bar and the view
        // would drive each other.
        if (!view || view->syncing_) return;
        if (horizontalAxis) {
            view->setHorizontalNormalizedPosition(value);
        } else {
            view->setVerticalNormalizedPosition(value);
        }
        // Moving the bar ends any coasting, which would otherwise carry the content away from the
        // chosen place.
        view->stopMovement();
    });
    syncScrollbars();
}

void ScrollView::setHorizontalScrollbar(Scrollbar* bar) { attachScrollbar(hBar_, hListener_, bar, true); }
void ScrollView::setVerticalScrollbar(Scrollbar* bar) { attachScrollbar(vBar_, vListener_, bar, false); }

Rect ScrollView::viewBounds() const {
    const RectTransform* view = viewport();
    return view ? view->rect() : Rect{};
}

Rect ScrollView::contentBounds() const {
    const RectTransform* content = content_.get();
    if (!content) return {};
    // Places the content directly in the view's rectangle, which is why it must be the viewport's
    // child. The content's own scale is then applied about its pivot, so zoomed content scrolls
    // over its enlarged size.
    const Rect rect = content->rectIn(viewBounds());
    const Vec3 s = content->transform().localScale();
    const Vec2 pivotAt{rect.x + rect.width * content->pivot().x, rect.y + rect.height * content->pivot().y};
    return LayoutFrame{}.scaledAbout(pivotAt, {s.x, s.y}).apply(rect);
}

// Returns the correction to add, not the overshoot itself: content whose left edge is 30 right of
// the view's gives x = -30. Disabled axes and unrestricted movement give zero.
Vec2 ScrollView::offsetFor(Vec2 delta) const {
    Vec2 offset;
    if (movement_ == MovementType::Unrestricted) return offset;
    const Rect view = viewBounds();
    const Rect content = contentBounds();
    const RectTransform* c = content_.get();
    for (int axis = 0; axis < 2; ++axis) {
        if (axis == 0 ? !horizontal_ : !vertical_) continue;
        float min = axis == 0 ? content.left() : content.bottom();
        float max = axis == 0 ? content.right() : content.top();
        const float viewMin = axis == 0 ? view.left() : view.bottom();
        const float viewMax = axis == 0 ? view.right() : view.top();
        // Content smaller than the view rests where its pivot puts it.
        const float excess = (viewMax - viewMin) - (max - min);
        // Widens the bounds to exactly the view's size, so small content has one resting place.
        // With a view from 0 to 100, content 60 wide and pivot 0.5, the excess of 40 adds 20 on
        // each side, and content at 20 to 80 needs no correction.
        if (excess > 0.0f && c) {
            const float pivot = axis == 0 ? c->pivot().x : c->pivot().y;
            min -= excess * pivot;
            max += excess * (1.0f - pivot);
        }
        min += axisOf(delta, axis);
        max += axisOf(delta, axis);
        if (min > viewMin) {
            setAxis(offset, axis, viewMin - min);
        } else if (max < viewMax) {
            setAxis(offset, axis, viewMax - max);
        }
    }
    return offset;
}

Vec2 ScrollView::normalizedPosition() const {
    const Rect view = viewBounds();
    const Rect content = contentBounds();
    Vec2 result;
    for (int axis = 0; axis < 2; ++axis) {
        const float span = axis == 0 ? content.width - view.width : content.height - view.height;
        const float gap = axis == 0 ? view.left() - content.left() : view.bottom() - content.bottom();
        float n = 0.0f;
        if (span > 1e-4f) {
            // With a view 100 wide at 0 and content 300 wide starting at -50, the gap of 50 over a
            // span of 200 gives 0.25. The result is not clamped, so it leaves 0..1 while the
            // content is pulled past an end.
            n = gap / span;
        } else {
            // Nothing to scroll here, so dividing by the span would be meaningless; the answer is
            // one end or the other.
            n = gap > 1e-4f ? 1.0f : 0.0f;
        }
        setAxis(result, axis, n);
    }
    return result;
}

void ScrollView::setHorizontalNormalizedPosition(float x) {
    RectTransform* content = content_.get();
    if (!content || std::isnan(x)) return;
    const Rect view = viewBounds();
    const Rect bounds = contentBounds();
    const float span = bounds.width - view.width;
    // Solves normalizedPosition for the content's edge: 0.25 with a span of 200 puts it 50 left of
    // the view's. Content no larger than the view is aligned to the left edge whatever x is.
    const float desiredMin = view.left() - x * (span > 0.0f ? span : 0.0f);
    Vec2 p = content->anchoredPosition();
    // The anchored position shifts the bounds one for one, even for scaled content, so the
    // difference can be added directly.
    p.x += desiredMin - bounds.left();
    setContentPosition(p);
}

void ScrollView::setVerticalNormalizedPosition(float y) {
    RectTransform* content = content_.get();
    if (!content || std::isnan(y)) return;
    const Rect view = viewBounds();
    const Rect bounds = contentBounds();
    const float span = bounds.height - view.height;
    const float desiredMin = view.bottom() - y * (span > 0.0f ? span : 0.0f);
    Vec2 p = content->anchoredPosition();
    p.y += desiredMin - bounds.bottom();
    setContentPosition(p);
}

void ScrollView::setNormalizedPosition(Vec2 position) {
    setHorizontalNormalizedPosition(position.x);
    setVerticalNormalizedPosition(position.y);
}

void ScrollView::setContentPosition(Vec2 position) {
    RectTransform* content = content_.get();
    if (!content) return;
    Vec2 p = content->anchoredPosition();
    if (horizontal_) p.x = position.x;
    if (vertical_) p.y = position.y;
    // Stops here when nothing moved, or when only a disabled axis was asked to move.
    if (p == content->anchoredPosition()) return;
    content->setAnchoredPosition(p);
    syncScrollbars();
}

void ScrollView::initializeDrag(const PointerEvent&) { velocity_ = {}; }

void ScrollView::beginDrag(const PointerEvent& event) {
    RectTransform* content = content_.get();
    if (!content || !isActiveAndEnabled()) return;
    dragging_ = true;
    pointerStart_ = event.position;
    contentStart_ = content->anchoredPosition();
}

void ScrollView::drag(const PointerEvent& event) {
    RectTransform* content = content_.get();
    const RectTransform* view = viewport();
    if (!dragging_ || !content || !view) return;
    // The position is recomputed from the start of the drag on every event, so the damping past an
    // end does not build up from one event to the next.
    const Vec2 moved = view->screenVectorToLayout(event.position - pointerStart_);
    Vec2 position = contentStart_ + moved;
    // Past an end the content follows the finger less and less.
    const Vec2 offset = offsetFor(position - content->anchoredPosition());
    // First puts the content exactly at the edge; the elastic mode then gives back part of the
    // pull. An offset of -100 in a view 100 wide becomes about -35, and subtracting it leaves the
    // content 35 past the edge.
    position = position + offset;
    if (movement_ == MovementType::Elastic) {
        const Rect bounds = viewBounds();
        if (offset.x != 0.0f) position.x -= rubberDelta(offset.x, bounds.width);
        if (offset.y != 0.0f) position.y -= rubberDelta(offset.y, bounds.height);
    }
    setContentPosition(position);
}

void ScrollView::endDrag(const PointerEvent&) { dragging_ = false; }

void ScrollView::onDisable() {
    // beginDrag is needed again after this, as drag ignores events while the flag is down.
    dragging_ = false;
    velocity_ = {};
}

void ScrollView::update() {
    const Time& t = engine().time();
    step(gameTime_ ? t.deltaTime : t.unscaledDeltaTime);
}

void ScrollView::step(float dt) {
    RectTransform* content = content_.get();
    if (!content) return;
    if (dt > 0.0f) {
        const Vec2 offset = offsetFor({});
        // Content at rest inside its limits skips the whole movement part.
        if (!dragging_ && (offset != Vec2{} || velocity_ != Vec2{})) {
            Vec2 position = content->anchoredPosition();
            for (int axis = 0; axis < 2; ++axis) {
                if (axis == 0 ? !horizontal_ : !vertical_) {
                    setAxis(velocity_, axis, 0.0f);
                    continue;
                }
                float speed = axisOf(velocity_, axis);
                const float out = axisOf(offset, axis);
                // Pull-back wins over coasting on an axis that is past its end, and takes the
                // current speed over as the spring's starting speed.
                if (movement_ == MovementType::Elastic && out != 0.0f) {
                    const float p = axisOf(position, axis);
                    setAxis(position, axis, smoothDamp(p, p + out, speed, elasticity_, dt));
                    if (std::fabs(speed) < 1.0f) speed = 0.0f;
                } else if (inertia_) {
                    // Raising the rate to dt makes the slowdown independent of the frame rate: at
                    // 0.135, a speed of 1000 is about 367 after half a second, in one step or in
                    // many.
                    speed *= std::pow(deceleration_, dt);
                    if (std::fabs(speed) < 1.0f) speed = 0.0f;
                    setAxis(position, axis, axisOf(position, axis) + speed * dt);
                } else {
                    speed = 0.0f;
                }
                setAxis(velocity_, axis, speed);
            }
            if (movement_ == MovementType::Clamped) {
                position = position + offsetFor(position - content->anchoredPosition());
            }
            setContentPosition(position);
        }
        if (dragging_ && inertia_ && hasPrevious_) {
            const Vec2 now = content->anchoredPosition();
            const Vec2 measured = (now - previousPosition_) / dt;
            // Blends the measured speed in gradually, by 0.2 at a dt of 0.02, so one jerky frame
            // does not decide the coasting. The cap at 1 keeps long frames from overshooting the
            // measurement.
            velocity_ = Vec2::lerp(velocity_, measured, std::min(1.0f, dt * 10.0f));
        }
    }
    previousPosition_ = content->anchoredPosition();
    hasPrevious_ = true;
    // Needed even when nothing moved, since a resized view or content changes the bars too.
    syncScrollbars();
    const Vec2 normalized = normalizedPosition();
    if (normalized != lastNormalized_) {
        lastNormalized_ = normalized;
        onValueChanged_.invoke(normalized);
    }
}

void ScrollView::syncScrollbars() {
    if (!hBar_ && !vBar_) return;
    if (syncing_) return;
    syncing_ = true;
    const Rect view = viewBounds();
    const Rect content = contentBounds();
    const Vec2 offset = offsetFor({});
    const Vec2 n = normalizedPosition();
    if (Scrollbar* bar = hBar_.get()) {
        // The handle shrinks while the content is past an end: a view of 100 over content of 400
        // gives 0.25, and 40 past the end gives 0.15.
        bar->setSize(content.width > 0.0f ? clamp01((view.width - std::fabs(offset.x)) / content.width) : 1.0f);
        bar->setValueWithoutNotify(n.x);
    }
    if (Scrollbar* bar = vBar_.get()) {
        bar->setSize(content.height > 0.0f ? clamp01((view.height - std::fabs(offset.y)) / content.height) : 1.0f);
        bar->setValueWithoutNotify(n.y);
    }
    syncing_ = false;
}

}  // namespace platform::ui
