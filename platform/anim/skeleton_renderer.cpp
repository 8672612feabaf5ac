/*
 * Paints a posed skeleton through a FigurePainter, either the one the renderer keeps between
 * frames or a temporary one in drawSkeleton.
 */
#include "platform/anim/skeleton_renderer.h"

#include "platform/anim/figure_library.h"
#include "platform/core/game_object.h"

namespace platform {

void drawSkeleton(DrawList& list, const Skeleton& skeleton, Color tint) {
    FigurePainter painter(false);
    painter.paint(list, skeleton, tint);
}

void SkeletonRenderer::awake() {
    // An animation set before this call is kept; only a null one is looked up on the object.
    if (!animation_) animation_ = gameObject().getComponent<SkeletonAnimation>();
    if (FigureLibrary* library = FigureLibrary::of(engine())) painter_.shareMeshes(library->meshes());
}

void SkeletonRenderer::prepareDraw() {
    if (animation_) animation_->posedSkeleton();
}

void SkeletonRenderer::draw(DrawList& list, const RenderView& view) {
    if (!animation_) return;
    painter_.paint(list, animation_->posedSkeleton(), color(), &view.visibleScreen);
}

}  // namespace platform
