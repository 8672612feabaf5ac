#pragma once
// An animated figure painted as part of a screen: the figure of a SkeletonAnimation drawn
// standing on the bottom middle of the widget's rectangle, as tall as the rectangle. The
// figure keeps animating in game time; only where it is drawn comes from the layout.

#include "platform/anim/figure_painter.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/core/handle.h"
#include "platform/ui/graphic.h"

namespace content {

class FigureGraphic : public platform::ui::Graphic {
public:
    // `standingHeight`: the figure's height in its own units (its feet at its origin).
    explicit FigureGraphic(float standingHeight) : Graphic(false), standingHeight_(standingHeight) {}

    platform::Ref<platform::SkeletonAnimation> animation;

    void draw(platform::DrawList& list, const platform::ui::GraphicContext& context) const override;

private:
    float standingHeight_;
    mutable platform::FigurePainter painter_;
};

}  // namespace content
