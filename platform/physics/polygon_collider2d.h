#pragma once
// A polygon collider: one closed outline (convex or not) in the object's local
// plane, split into convex pieces that the physics engine can use.

#include "platform/physics/collider2d.h"

#include <vector>

namespace platform {

class PolygonCollider2D : public Collider2D {
public:
    PolygonCollider2D() = default;
    explicit PolygonCollider2D(std::vector<Vec2> points, Vec2 offset = {});

    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> points);
    // How many convex pieces the outline became (0 if it is degenerate).
    std::size_t pieceCount() const { return pieceSizes_.size(); }

protected:
    void describe(const Frame2D& toBody, ShapeSink& sink) const override;

private:
    std::vector<Vec2> points_;
    std::vector<Vec2> pieces_;        // the convex pieces' points, back to back
    std::vector<int> pieceSizes_;     // point count of each piece
};

}  // namespace platform
