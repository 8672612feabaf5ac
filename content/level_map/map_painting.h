#pragma once
// A picture made of many vector shapes drawn in one widget: the shapes are in the painting's
// own units, (0, 0) at the widget's bottom-left corner and `size` at its top-right, and are
// stretched with the widget. The campaign map's land, road and landmarks are one of these, so
// hundreds of trees cost no scene objects; inside a clip (a scrolled viewport) only the shapes
// that reach into it are drawn.

#include "platform/render/vector_shape.h"
#include "platform/ui/graphic.h"

#include "platform/render/rect.h"

#include <vector>

namespace content {

class MapPainting : public platform::ui::Graphic {
public:
    MapPainting() : platform::ui::Graphic(false) {}

    void setSize(platform::Vec2 size) { size_ = size; }
    platform::Vec2 size() const { return size_; }
    void add(platform::VectorShape shape);
    const std::vector<platform::VectorShape>& shapes() const { return shapes_; }

    void draw(platform::DrawList& list, const platform::ui::GraphicContext& context) const override;

private:
    platform::Vec2 size_{1.0f, 1.0f};
    std::vector<platform::VectorShape> shapes_;
    std::vector<platform::Rect> bounds_;  // of each shape, outline included
};

}  // namespace content
