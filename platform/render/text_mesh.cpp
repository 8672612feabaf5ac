#include "platform/render/text_mesh.h"

namespace platform {

void TextMesh::draw(DrawList& list, const RenderView&) {
    if (text_.empty()) return;
    TextRun run;
    run.text = text_;
    run.position = {};
    run.size = fontSize_;
    run.color = color();
    run.align = align_;
    run.verticalAlign = verticalAlign_;
    run.style = style_;
    run.outlineWidth = outlineWidth_;
    run.outlineColor = outlineColor_.withAlpha(outlineColor_.a * color().a);
    list.addText(std::move(run));
}

}  // namespace platform
