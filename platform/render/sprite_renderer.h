#pragma once
// A sprite: a generated texture stretched over a size in world units, or a
// vector shape, tinted by the renderer's colour and optionally mirrored.

#include "platform/render/renderer.h"
#include "platform/render/shape_mesh_cache.h"
#include "platform/render/vector_shape.h"

#include <optional>

namespace platform {

class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() = default;

    // Shows a texture from the TextureStore, size in world units, pivot 0..1
    // within it ((0.5, 0.5): centred on the object's origin).
    void setTexture(TextureId texture, Vec2 size, Vec2 pivot = {0.5f, 0.5f}, Rect uv = Rect{0, 0, 1, 1});
    // Shows a vector shape instead of a texture.
    void setShape(VectorShape shape);

    TextureId texture() const { return texture_; }
    Vec2 size() const { return size_; }
    const std::optional<VectorShape>& shape() const { return shape_; }
    bool flipX() const { return flipX_; }
    bool flipY() const { return flipY_; }
    void setFlipX(bool flip) { flipX_ = flip; }
    void setFlipY(bool flip) { flipY_ = flip; }

    void draw(DrawList& list, const RenderView& view) override;

private:
    TextureId texture_ = kNoTexture;
    Vec2 size_{1.0f, 1.0f};
    Vec2 pivot_{0.5f, 0.5f};
    Rect uv_{0, 0, 1, 1};
    std::optional<VectorShape> shape_;
    ShapeMeshCache cache_;  // the shape's triangles between frames
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace platform
