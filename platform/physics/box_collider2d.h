#pragma once
// A rectangle collider: size and offset in the object's local plane.

#include "platform/physics/collider2d.h"

namespace platform {

class BoxCollider2D : public Collider2D {
public:
    BoxCollider2D() = default;
    explicit BoxCollider2D(Vec2 size, Vec2 offset = {});

    Vec2 size() const { return size_; }
    void setSize(Vec2 size);

protected:
    void describe(const Frame2D& toBody, ShapeSink& sink) const override;

private:
    Vec2 size_{1.0f, 1.0f};
};

}  // namespace platform
