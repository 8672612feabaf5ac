#pragma once
// A picture made of many vector shapes drawn in one widget: the shapes are in the painting's
// own units, (0, 0) at the widget's bottom-left corner and `size` at its top-right, and are
// stretched with the widget. The campaign map's land, road and landmarks are one of these, so
// hundreds of trees cost no scene objects. The shapes are kept in runs (shapes added one after
// the other, together no wider than a narrow band of the picture), each cut into triangles once
// and afterwards only moved with the picture; inside a clip (a scrolled viewport) only the runs
// that reach into it are drawn, in the order their shapes were added.

#include "platform/render/rect.h"
#include "platform/render/shape_mesh_cache.h"
#include "platform/render/vector_shape.h"
#include "platform/ui/graphic.h"

#include <memory>
#include <vector>

namespace content {

class MapPainting : public platform::ui::Graphic {
public:
    MapPainting() : platform::ui::Graphic(false) {}

    void setSize(platform::Vec2 size) {
        size_ = size;
        strips_.clear();
    }
    platform::Vec2 size() const { return size_; }
    void add(platform::VectorShape shape);
    const std::vector<platform::VectorShape>& shapes() const { return shapes_; }

    void draw(platform::DrawList& list, const platform::ui::GraphicContext& context) const override;

private:
    // Shapes added one after the other, cut together.
    struct Strip {
        std::vector<platform::VectorShape> shapes;
        platform::Rect bounds;  // of its shapes, outline and fringe included
        std::unique_ptr<platform::ShapeMeshCache> mesh = std::make_unique<platform::ShapeMeshCache>();
    };
    void buildStrips() const;

    platform::Vec2 size_{1.0f, 1.0f};
    std::vector<platform::VectorShape> shapes_;
    std::vector<platform::Rect> bounds_;  // of each shape, outline included
    mutable std::vector<Strip> strips_;   // made at the first draw after a change
};

}  // namespace content
