/*
 * Draws either a textured rectangle or one cached vector shape; each setter clears the other
 * source, so draw() finds at most one.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/render/tessellate.h"

namespace platform {

void SpriteRenderer::setTexture(TextureId texture, Vec2 size, Vec2 pivot, Rect uv) {
    texture_ = texture;
    size_ = size;
    pivot_ = pivot;
    uv_ = uv;
    shape_.reset();
}

void SpriteRenderer::setShape(VectorShape shape) {
    shape_ = std::move(shape);
    texture_ = kNoTexture;
}

void SpriteRenderer::draw(DrawList& list, const RenderView& view) {
    const bool flipped = flipX_ || flipY_;
    const Transform2D saved = list.transform();
    // The mirror acts in local space, before the object's transform, so it turns about the origin,
    // not the centre: with pivot (0, 0) and width 2, x from 0..2 lands on -2..0.
    if (flipped) list.setTransform(saved * Transform2D::scaling({flipX_ ? -1.0f : 1.0f, flipY_ ? -1.0f : 1.0f}));
    if (shape_) {
        cache_.paint(list, std::span<const VectorShape>(&*shape_, 1), color(), &view.visibleScreen);
    } else if (texture_ != kNoTexture) {
        const Rect area{-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y};
        drawImage(list, texture_, area, color(), uv_);
    }
    if (flipped) list.setTransform(saved);
}

}  // namespace platform
