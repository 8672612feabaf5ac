/*
 * Fits a label's text into its rectangle and hands it to the draw list. Measuring happens in
 * layout units, and the result is then scaled to canvas units.
 */
#include "platform/ui/label.h"

#include "platform/render/text_metrics.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

// Text of size 28 measuring 200 wide in a box of 100 gets factor 0.5 and size 14; a minimum of 18
// wins over that, and the text then overflows. Wrapped text is never shrunk.
float Label::fittedSize(Vec2 box) const {
    if (minimumSize_ <= 0.0f || wrap_ || minimumSize_ >= fontSize_ || text_.empty()) return fontSize_;
    const Vec2 measured = textMetrics().measure(text_, fontSize_, style_);
    float factor = 1.0f;
    if (measured.x > box.x && measured.x > 0.0f) factor = std::min(factor, box.x / measured.x);
    if (measured.y > box.y && measured.y > 0.0f) factor = std::min(factor, box.y / measured.y);
    return std::max(minimumSize_, fontSize_ * factor);
}

void Label::draw(DrawList& list, const GraphicContext& context) const {
    if (text_.empty()) return;
    const Color color = drawnColor(context.alpha);
    if (color.a <= 0.0f) return;
    const Rect& r = context.canvasRect;
    // A widget scaled by an animation scales its text with it.
    const Vec2 scale = context.frame.scale;
    const float textScale = std::min(std::fabs(scale.x), std::fabs(scale.y));
    if (runStale_) {
        run_.text = text_;
        run_.align = align_;
        run_.verticalAlign = verticalAlign_;
        run_.style = style_;
        run_.wrap = wrap_;
        runStale_ = false;
    }
    run_.position = r.min();
    run_.box = r.size();
    // At scale 2 a 200-wide canvas rectangle is measured as 100. A collapsed widget divides by 1
    // instead of 0, then gets size 0 and is dropped below.
    const float unit = textScale > 0.0f ? textScale : 1.0f;
    run_.size = fittedSize({r.width / unit, r.height / unit}) * textScale;
    run_.color = color;
    run_.outlineWidth = outlineWidth_ * textScale;
    run_.outlineColor = outlineColor_.withAlpha(outlineColor_.a * color.a);
    if (run_.size <= 0.0f || run_.box.x <= 0.0f || run_.box.y <= 0.0f) return;
    list.addText(run_);
}

}  // namespace platform::ui
