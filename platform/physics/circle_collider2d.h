#pragma once
// A circle collider: radius and offset in the object's local plane. Under a
// non-uniform scale the radius follows the larger axis.

#include "platform/physics/collider2d.h"

namespace platform {

class CircleCollider2D : public Collider2D {
public:
    CircleCollider2D() = default;
    explicit CircleCollider2D(float radius, Vec2 offset = {});

    float radius() const { return radius_; }
    void setRadius(float radius);

protected:
    void describe(const Frame2D& toBody, ShapeSink& sink) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace platform
