/*
 * Keeps a circle's radius and describes it to the sink, reporting a shape change only when the
 * radius really differs.
 */
#include "platform/physics/circle_collider2d.h"

namespace platform {

CircleCollider2D::CircleCollider2D(float radius, Vec2 offset) : radius_(radius) { setOffset(offset); }

void CircleCollider2D::setRadius(float radius) {
    if (radius == radius_) return;
    radius_ = radius;
    shapeChanged();
}

void CircleCollider2D::describe(const Frame2D& toBody, ShapeSink& sink) const {
    sink.addCircle(toBody.apply(offset()), radius_ * toBody.maxAxisScale());
}

}  // namespace platform
