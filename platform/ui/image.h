#pragma once
// A picture filling its widget's rectangle: a plain colour, a generated texture
// (the sprite) or a vector shape stretched over the rectangle, tinted by its
// colour. A filled image shows only a part of itself, cut horizontally,
// vertically or as a clock wipe (health bars, cool-down overlays).

#include "platform/render/vector_shape.h"
#include "platform/ui/graphic.h"

#include <optional>

namespace platform::ui {

enum class FillMethod : std::uint8_t { Horizontal, Vertical, Radial360 };
// Where the fill starts: Horizontal uses Left/Right, Vertical Bottom/Top, Radial360
// all four (the clock hand's starting direction).
enum class FillOrigin : std::uint8_t { Bottom, Right, Top, Left };

class Image : public Graphic {
public:
    Image() : Graphic(true) {}

    // The sprite: a texture from the TextureStore, or a part of one.
    void setTexture(TextureId texture, Rect uv = Rect{0, 0, 1, 1});
    TextureId texture() const { return texture_; }
    Rect textureUv() const { return uv_; }
    // A vector shape instead; its box (offset, size) is stretched over the rectangle.
    void setShape(VectorShape shape);
    const std::optional<VectorShape>& shape() const { return shape_; }
    // Back to a plain rectangle of the image's colour (rounded when the radius is set).
    void clearPicture();
    float cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(float radius) { cornerRadius_ = radius < 0.0f ? 0.0f : radius; }
    // Keeps the picture's width-to-height ratio, centred in the rectangle.
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool on) { preserveAspect_ = on; }
    void setAspect(float widthOverHeight) { aspect_ = widthOverHeight; }

    bool filled() const { return filled_; }
    void setFilled(bool on) { filled_ = on; }
    FillMethod fillMethod() const { return fillMethod_; }
    // Also puts the origin at the method's usual start (left, bottom, or top like a
    // clock hand); set the origin afterwards to start elsewhere.
    void setFillMethod(FillMethod m);
    FillOrigin fillOrigin() const { return fillOrigin_; }
    void setFillOrigin(FillOrigin o) { fillOrigin_ = o; }
    bool fillClockwise() const { return clockwise_; }
    void setFillClockwise(bool on) { clockwise_ = on; }
    // 0..1; values outside are clamped (NaN counts as 0).
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);

    void draw(DrawList& list, const GraphicContext& context) const override;

    // The rectangle the picture occupies inside `rect` (smaller when the aspect is kept).
    Rect pictureRect(const Rect& rect) const;

private:
    void drawWhole(DrawList& list, const Rect& rect, Color color) const;
    void drawLinearFill(DrawList& list, const Rect& rect, Color color) const;
    void drawRadialFill(DrawList& list, const Rect& rect, Color color) const;

    TextureId texture_ = kNoTexture;
    Rect uv_{0, 0, 1, 1};
    std::optional<VectorShape> shape_;
    float cornerRadius_ = 0.0f;
    bool preserveAspect_ = false;
    float aspect_ = 0.0f;  // 0: the shape's own box, or 1 for textures
    bool filled_ = false;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    FillOrigin fillOrigin_ = FillOrigin::Left;
    bool clockwise_ = true;
    float fillAmount_ = 1.0f;
};

// Degrees counter-clockwise from +x of a radial fill's starting direction.
float radialStartDegrees(FillOrigin origin);

}  // namespace platform::ui
