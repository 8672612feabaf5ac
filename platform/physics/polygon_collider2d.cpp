/*
 * Holds an outline as convex pieces: setPoints rebuilds them before signalling the change, and
 * describe maps each piece into the body's frame for the sink.
 */
#include "platform/physics/polygon_collider2d.h"

#include "platform/physics/polygon_decomposition.h"

namespace platform {

PolygonCollider2D::PolygonCollider2D(std::vector<Vec2> points, Vec2 offset) {
    setOffset(offset);
    setPoints(std::move(points));
}

void PolygonCollider2D::setPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    decomposeIntoConvexPieces(points_, pieces_, pieceSizes_);
    shapeChanged();
}

void PolygonCollider2D::describe(const Frame2D& toBody, ShapeSink& sink) const {
    // Large enough because the decomposition emits no piece above kMaxConvexPiecePoints points.
    Vec2 mapped[kMaxConvexPiecePoints];
    std::size_t at = 0;
    for (int size : pieceSizes_) {
        for (int i = 0; i < size; ++i) mapped[i] = toBody.apply(pieces_[at + static_cast<std::size_t>(i)] + offset());
        sink.addPolygon(mapped, size);
        at += static_cast<std::size_t>(size);
    }
}

}  // namespace platform
