/*
 * Works out widget rectangles on demand and stores no results. resolve() climbs to the canvas,
 * then on the way back rectIn places each rectangle in its parent's while childFrame folds in that
 * widget's scale. A rectangle so stays unscaled, in its parent's units, until its frame is
 * applied.
 */
#include "platform/ui/rect_transform.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"

namespace platform::ui {

// The size has to be stored first, because the position is derived from it.
void RectTransform::setOffsets(Vec2 offsetMin, Vec2 offsetMax) {
    sizeDelta_ = offsetMax - offsetMin;
    anchoredPosition_ = offsetMin + Vec2{sizeDelta_.x * pivot_.x, sizeDelta_.y * pivot_.y};
}

Rect RectTransform::rectIn(const Rect& parent) const {
    const Vec2 cornerMin{parent.x + anchorMin_.x * parent.width, parent.y + anchorMin_.y * parent.height};
    const Vec2 cornerMax{parent.x + anchorMax_.x * parent.width, parent.y + anchorMax_.y * parent.height};
    const Vec2 span = cornerMax - cornerMin;
    const Vec2 size = span + sizeDelta_;
    // The size spreads around the pivot: parent x 0 and width 400, anchors 0 and 1, sizeDelta -20,
    // pivot 0.5, position 0 give width 380 and left edge 10.
    const Vec2 pivotAt = cornerMin + Vec2{span.x * pivot_.x, span.y * pivot_.y} + anchoredPosition_;
    return {pivotAt.x - size.x * pivot_.x, pivotAt.y - size.y * pivot_.y, size.x, size.y};
}

LayoutFrame childFrame(const LayoutFrame& parentFrame, const Rect& rect, Vec2 pivot, Vec2 scale) {
    const Vec2 pivotAt{rect.x + rect.width * pivot.x, rect.y + rect.height * pivot.y};
    return parentFrame.scaledAbout(pivotAt, scale);
}

// Looks at the direct parent only, so a plain object in between ends the walk and resolve() falls
// back to the screen.
RectTransform* RectTransform::parentRectTransform() const {
    if (gameObject().getComponent<Canvas>()) return nullptr;
    const Transform* parent = transform().parent();
    return parent ? parent->gameObject().getComponent<RectTransform>() : nullptr;
}

RectTransform::Resolved RectTransform::resolve() const {
    if (const Canvas* own = gameObject().getComponent<Canvas>()) {
        return {Rect{0.0f, 0.0f, own->size().x, own->size().y}, LayoutFrame{}};
    }
    Resolved parent;
    if (const RectTransform* up = parentRectTransform()) {
        parent = up->resolve();
    } else {
        // Not under a canvas: lay out against the whole screen.
        const Vec2 screen = engine().screenSize();
        parent = {Rect{0.0f, 0.0f, screen.x, screen.y}, LayoutFrame{}};
    }
    Resolved own;
    own.rect = rectIn(parent.rect);
    const Vec3 s = transform().localScale();
    own.frame = childFrame(parent.frame, own.rect, pivot_, {s.x, s.y});
    return own;
}

Rect RectTransform::screenRect() const {
    const Rect r = canvasRect();
    const Canvas* c = canvas();
    const float k = c ? c->scaleFactor() : 1.0f;
    return {r.x * k, r.y * k, r.width * k, r.height * k};
}

Vec2 RectTransform::screenVectorToLayout(Vec2 screenDelta) const {
    const Canvas* c = canvas();
    // The canvas factor comes off first, since the frame maps to canvas units; a factor of zero
    // must not divide.
    const float k = c && c->scaleFactor() > 0.0f ? c->scaleFactor() : 1.0f;
    return resolve().frame.vectorToLocal(screenDelta / k);
}

Canvas* RectTransform::canvas() const { return gameObject().getComponentInParent<Canvas>(); }

}  // namespace platform::ui
