/*
 * Passes the shapes to the mesh cache, which compares them by value, so edits through shape() need
 * no notice.
 */
#include "platform/render/shape_renderer.h"

namespace platform {

VectorShape& ShapeRenderer::shape() {
    if (shapes_.empty()) shapes_.emplace_back();
    return shapes_.front();
}

void ShapeRenderer::draw(DrawList& list, const RenderView& view) {
    cache_.paint(list, shapes_, color(), &view.visibleScreen);
}

}  // namespace platform
