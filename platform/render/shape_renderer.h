#pragma once
// Paints one or more vector shapes in the object's local space, tinted by the
// renderer's colour (filled polygons, circles, rounded rectangles, gradients, rings).
// Their triangles are kept between frames while the shapes stay the same.

#include "platform/render/renderer.h"
#include "platform/render/shape_mesh_cache.h"
#include "platform/render/vector_shape.h"

#include <vector>

namespace platform {

class ShapeRenderer : public Renderer {
public:
    ShapeRenderer() = default;
    explicit ShapeRenderer(VectorShape shape) { shapes_.push_back(std::move(shape)); }

    // The shapes paint in the order added.
    VectorShape& addShape(VectorShape shape) { return shapes_.emplace_back(std::move(shape)); }
    std::vector<VectorShape>& shapes() { return shapes_; }
    const std::vector<VectorShape>& shapes() const { return shapes_; }
    // The first shape (added on demand).
    VectorShape& shape();

    void draw(DrawList& list, const RenderView& view) override;

    const ShapeMeshCache& meshCache() const { return cache_; }

private:
    std::vector<VectorShape> shapes_;
    ShapeMeshCache cache_;
};

}  // namespace platform
