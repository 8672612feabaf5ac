/*
 * Scales and places the figure's posed skeleton through the draw list's transform, then restores
 * the transform for whatever is drawn next.
 */
#include "content/outfit/figure_graphic.h"

namespace content {

void FigureGraphic::draw(platform::DrawList& list, const platform::ui::GraphicContext& context) const {
    platform::SkeletonAnimation* figure = animation.get();
    const platform::Color tint = drawnColor(context.alpha);
    if (!figure || tint.a <= 0.0f || standingHeight_ <= 0.0f) return;
    const platform::Rect& rect = context.canvasRect;
    if (rect.height <= 0.0f) return;
    const float scale = rect.height / standingHeight_;
    const platform::Transform2D saved = list.transform();
    // The scale applies before the move, so the feet at the figure's origin land on the bottom
    // middle.
    list.setTransform(saved * platform::Transform2D::translation({rect.center().x, rect.bottom()}) *
                      platform::Transform2D::scaling({scale, scale}));
    painter_.paint(list, figure->posedSkeleton(), tint);
    list.setTransform(saved);
}

}  // namespace content
