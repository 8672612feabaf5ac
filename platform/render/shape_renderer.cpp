#include "platform/render/shape_renderer.h"

namespace platform {

VectorShape& ShapeRenderer::shape() {
    if (shapes_.empty()) shapes_.emplace_back();
    return shapes_.front();
}

void ShapeRenderer::draw(DrawList& list, const RenderView&) {
    for (const VectorShape& s : shapes_) drawVectorShape(list, s, color());
}

}  // namespace platform
