/*
 * Keeps a rectangle's size and describes it to the sink as four corners, already mapped into the
 * body's frame.
 */
#include "platform/physics/box_collider2d.h"

namespace platform {

BoxCollider2D::BoxCollider2D(Vec2 size, Vec2 offset) : size_(size) { setOffset(offset); }

void BoxCollider2D::setSize(Vec2 size) {
    if (size == size_) return;
    size_ = size;
    shapeChanged();
}

void BoxCollider2D::describe(const Frame2D& toBody, ShapeSink& sink) const {
    const Vec2 h = size_ * 0.5f;
    const Vec2 o = offset();
    // Each corner is mapped by itself, so rotation and mirroring carry over into the outline.
    const Vec2 corners[4] = {toBody.apply({o.x - h.x, o.y - h.y}), toBody.apply({o.x + h.x, o.y - h.y}),
                             toBody.apply({o.x + h.x, o.y + h.y}), toBody.apply({o.x - h.x, o.y + h.y})};
    sink.addPolygon(corners, 4);
}

}  // namespace platform
