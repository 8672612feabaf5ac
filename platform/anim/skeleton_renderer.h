#pragma once
// Draws the posed figure of the SkeletonAnimation on the same object, slot by slot
// in draw order, on the renderer's sorting layer and order. The object's world
// transform carries it, so a half turn about y shows the figure mirrored. In an
// engine with a figure library every renderer paints from the library's meshes, so
// a crowd of one kind of soldier cuts its figure once.

#include "platform/anim/figure_painter.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/render/renderer.h"


namespace platform {

class SkeletonRenderer : public Renderer {
public:
    SkeletonRenderer() = default;

    void awake() override;
    void draw(DrawList& list, const RenderView& view) override;
    // Poses the figure ahead of drawing it.
    bool prepares() const override { return animation_ != nullptr; }
    void prepareDraw() override;

    // The figure it draws (the object's SkeletonAnimation unless set).
    SkeletonAnimation* animation() const { return animation_; }
    void setAnimation(SkeletonAnimation* animation) { animation_ = animation; }

private:
    SkeletonAnimation* animation_ = nullptr;
    FigurePainter painter_;
};

// Paints a posed skeleton into the list through its current transform, tinted,
// cutting every shape afresh (for one-off drawings; renderers keep a FigurePainter).
void drawSkeleton(DrawList& list, const Skeleton& skeleton, Color tint = Color::white());

}  // namespace platform
