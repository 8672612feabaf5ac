#pragma once
// A polyline of given width in world units (trajectory previews, bow strings),
// in the object's local space or in world space, with optional round caps and a
// colour that runs from the start colour to the end colour along the line.

#include "platform/render/renderer.h"
#include "platform/render/tessellate.h"

#include <vector>

namespace platform {

class LineRenderer : public Renderer {
public:
    LineRenderer() = default;

    void setPoints(std::vector<Vec2> points) { points_ = std::move(points); }
    const std::vector<Vec2>& points() const { return points_; }
    std::vector<Vec2>& mutablePoints() { return points_; }
    float width() const { return width_; }
    void setWidth(float width) { width_ = width; }
    void setColors(Color start, Color end) {
        startColor_ = start;
        endColor_ = end;
    }
    void setCap(LineCap cap) { cap_ = cap; }
    void setLoop(bool loop) { loop_ = loop; }
    // True: points are world positions and the object's transform is ignored.
    void setUseWorldSpace(bool world) { worldSpace_ = world; }

    void draw(DrawList& list, const RenderView& view) override;
    bool usesObjectTransform() const override { return !worldSpace_; }

private:
    std::vector<Vec2> points_;
    float width_ = 0.1f;
    Color startColor_ = Color::white();
    Color endColor_ = Color::white();
    LineCap cap_ = LineCap::Round;
    bool loop_ = false;
    bool worldSpace_ = false;
};

}  // namespace platform
