/*
 * Strokes the stored points as one polyline, tinted by the renderer's colour; fewer than two
 * points draw nothing.
 */
#include "platform/render/line_renderer.h"

namespace platform {

void LineRenderer::draw(DrawList& list, const RenderView&) {
    if (points_.size() < 2) return;
    const Color tint = color();
    // The gradient follows the straight axis from first to last point.
    const Paint paint = startColor_ == endColor_
                            ? Paint(startColor_ * tint)
                            : Paint::linear(points_.front(), startColor_ * tint, points_.back(), endColor_ * tint);
    strokePolyline(list, points_, width_, paint, cap_, loop_);
}

}  // namespace platform
