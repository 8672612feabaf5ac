/*
 * Refreshes the derived fields of a kept text run and queues it on the draw list.
 */
#include "platform/render/text_mesh.h"

namespace platform {

void TextMesh::draw(DrawList& list, const RenderView&) {
    if (run_.text.empty() || fontSize_ <= 0.0f || characterSize_ <= 0.0f) return;
    run_.position = {};
    run_.size = lineHeightInWorld();
    run_.color = color();
    run_.outlineWidth = outlineWidth_;
    // The outline fades with the text: both alphas at 0.5 give 0.25.
    run_.outlineColor = outlineColor_.withAlpha(outlineColor_.a * color().a);
    list.addText(run_);
}

}  // namespace platform
