/*
 * Paints an image whole, cut along one axis, or as a clock wipe. The setters keep at most one of
 * texture and shape set; with neither, the image is a plain or rounded rectangle. draw() settles
 * the colour and the picture's rectangle, then hands both to one of three painters, and the linear
 * one falls back on drawWhole() under a clip. Whatever a painter changes in the draw list
 * (transform, texture, clip) it puts back before returning, because the next graphic uses the same
 * list.
 */
#include "platform/ui/image.h"

#include "platform/render/tessellate.h"
#include "platform/ui/polygon_clip.h"

#include <cmath>
#include <vector>

namespace platform::ui {

float radialStartDegrees(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Bottom: return 270.0f;
        case FillOrigin::Right: return 0.0f;
        case FillOrigin::Top: return 90.0f;
        case FillOrigin::Left: return 180.0f;
    }
    return 90.0f;
}

void Image::setTexture(TextureId texture, Rect uv) {
    texture_ = texture;
    uv_ = uv;
    shape_.reset();
}

void Image::setShape(VectorShape shape) {
    shape_ = std::move(shape);
    texture_ = kNoTexture;
}

void Image::clearPicture() {
    shape_.reset();
    texture_ = kNoTexture;
}

void Image::setFillMethod(FillMethod m) {
    fillMethod_ = m;
    switch (m) {
        case FillMethod::Horizontal: fillOrigin_ = FillOrigin::Left; break;
        case FillMethod::Vertical: fillOrigin_ = FillOrigin::Bottom; break;
        case FillMethod::Radial360: fillOrigin_ = FillOrigin::Top; break;
    }
}

void Image::setFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.0f : clamp01(amount); }

// Fits the largest rectangle of the wanted aspect around the same centre. For 200x100, aspect 1 is
// limited by the height and gives 100x100; aspect 4 is limited by the width and gives 200x50.
Rect Image::pictureRect(const Rect& rect) const {
    if (!preserveAspect_ || rect.width <= 0.0f || rect.height <= 0.0f) return rect;
    float aspect = aspect_;
    if (aspect <= 0.0f) aspect = shape_ && shape_->size.y > 0.0f ? shape_->size.x / shape_->size.y : 1.0f;
    if (rect.width / rect.height > aspect) {
        return Rect::fromCenter(rect.center(), {rect.height * aspect, rect.height});
    }
    return Rect::fromCenter(rect.center(), {rect.width, rect.width / aspect});
}

namespace {

// Maps the shape's own box onto a rectangle of the caller's space.
Transform2D shapeToRect(const VectorShape& shape, const Rect& rect) {
    // A flat shape, such as a horizontal line, has a zero size on one axis; dividing by 1 there
    // keeps the scale finite.
    const Vec2 size{shape.size.x != 0.0f ? shape.size.x : 1.0f, shape.size.y != 0.0f ? shape.size.y : 1.0f};
    // Read from right to left: the shape's centre moves to zero, is scaled, then lands on the
    // rectangle's centre. Scaling before removing the offset would stretch the offset too.
    return Transform2D::translation(rect.center()) * Transform2D::scaling({rect.width / size.x, rect.height / size.y}) *
           Transform2D::translation(-shape.offset);
}

// Restores the list's transform when a shape is drawn in its own space.
class TransformScope {
public:
    // The inner transform applies first and the list's former one after it, so nested drawing
    // still ends up in the outer space. The former transform is held by value because the list's
    // own is overwritten.
    TransformScope(DrawList& list, const Transform2D& inner) : list_(list), saved_(list.transform()) {
        list_.setTransform(saved_ * inner);
    }
    ~TransformScope() { list_.setTransform(saved_); }
    TransformScope(const TransformScope&) = delete;
    TransformScope& operator=(const TransformScope&) = delete;

private:
    DrawList& list_;
    Transform2D saved_;
};

// The outline of a shape in its own space, counter-clockwise.
void shapeOutline(const DrawList& list, const VectorShape& shape, std::vector<Vec2>& out) {
    // Expects an empty vector, since most branches append to it. A polyline leaves it empty.
    const Rect box = Rect::fromCenter(shape.offset, shape.size);
    switch (shape.kind) {
        case ShapeKind::Rectangle:
        case ShapeKind::Ring:
            out = {box.min(), {box.right(), box.bottom()}, box.max(), {box.left(), box.top()}};
            break;
        case ShapeKind::RoundedRectangle:
            appendRoundedRectPoints(out, box, shape.cornerRadius, curveSegments(list, shape.cornerRadius, 90.0f));
            break;
        case ShapeKind::Ellipse: {
            const Vec2 radii = shape.size * 0.5f;
            appendEllipsePoints(out, shape.offset, radii, 0.0f, 360.0f,
                                curveSegments(list, std::max(radii.x, radii.y), 360.0f));
            break;
        }
        case ShapeKind::Polygon:
            for (const Vec2 p : shape.points) out.push_back(p + shape.offset);
            break;
        case ShapeKind::Polyline:
            break;  // a line has no inside to wipe
    }
    // A polygon's points may come in either direction, so the winding is settled here for all
    // kinds.
    makeCounterClockwise(out);
}

}  // namespace

void Image::draw(DrawList& list, const GraphicContext& context) const {
    const Color color = drawnColor(context.alpha);
    if (color.a <= 0.0f) return;
    const Rect rect = pictureRect(context.canvasRect);
    if (rect.empty()) return;
    // Amounts of 1 take the plain path and 0 paints nothing, so the cutting painters see only
    // values strictly between, and a sweep stays below a full turn.
    if (!filled_ || fillAmount_ >= 1.0f) {
        drawWhole(list, rect, color);
    } else if (fillAmount_ > 0.0f) {
        if (fillMethod_ == FillMethod::Radial360) {
            drawRadialFill(list, rect, color);
        } else {
            drawLinearFill(list, rect, color);
        }
    }
}

void Image::drawWhole(DrawList& list, const Rect& rect, Color color) const {
    if (texture_ != kNoTexture) {
        drawImage(list, texture_, rect, color, uv_);
    } else if (shape_) {
        TransformScope scope(list, shapeToRect(*shape_, rect));
        drawVectorShape(list, *shape_, color);
    } else if (cornerRadius_ > 0.0f) {
        fillRoundedRect(list, rect, cornerRadius_, color);
    } else {
        fillRect(list, rect, color);
    }
}

// Shrinks the rectangle and the texture part by the same factor, so the picture is cut and not
// squeezed. Only Right and Top are tested for; any other origin acts as Left or Bottom.
void Image::drawLinearFill(DrawList& list, const Rect& rect, Color color) const {
    const float a = fillAmount_;
    Rect part = rect;
    Rect uv = uv_;
    if (fillMethod_ == FillMethod::Horizontal) {
        part.width = rect.width * a;
        uv.width = uv_.width * a;
        if (fillOrigin_ == FillOrigin::Right) {
            part.x = rect.right() - part.width;
            // At amount 0.25 over a full texture, the right-hand part starts at 0 + 1 - 0.25 =
            // 0.75.
            uv.x = uv_.x + uv_.width - uv.width;
        }
    } else {
        part.height = rect.height * a;
        uv.height = uv_.height * a;
        if (fillOrigin_ == FillOrigin::Top) {
            part.y = rect.top() - part.height;  // texture rows run downwards: the top rows
        } else {
            // Layout y runs up but texture rows run down, so the lowest part of the rectangle
            // needs the last rows.
            uv.y = uv_.y + uv_.height - uv.height;
        }
    }
    if (texture_ != kNoTexture) {
        drawImage(list, texture_, part, color, uv);
    } else if (!shape_ && cornerRadius_ <= 0.0f) {
        fillRect(list, part, color);
    } else {
        // Curved outlines keep their shape: the whole picture, cut by a clip rectangle.
        const Transform2D& t = list.transform();
        // The clip is given in the transform's target space, so both corners go through the
        // transform first. The full rectangle is then drawn, which leaves rounded corners where
        // they are at any amount.
        list.pushClip(Rect::fromCorners(t.apply(part.min()), t.apply(part.max())));
        drawWhole(list, rect, color);
        list.popClip();
    }
}

void Image::drawRadialFill(DrawList& list, const Rect& rect, Color color) const {
    const float start = radialStartDegrees(fillOrigin_);
    if (texture_ != kNoTexture) {
        const TextureId previous = list.state().texture;
        list.setTexture(texture_);
        Paint paint(color);
        // The mapping ties the texture to the whole rectangle, so the wedge uncovers the picture
        // in place instead of fitting the picture into the wedge.
        paint.mapping = TextureMapping{rect, uv_};
        fillRectRadial(list, rect, fillAmount_, start, clockwise_, paint);
        list.setTexture(previous);
        return;
    }
    if (!shape_ && cornerRadius_ <= 0.0f) {
        fillRectRadial(list, rect, fillAmount_, start, clockwise_, Paint(color));
        return;
    }
    if (shape_ && shape_->kind == ShapeKind::Polyline) {
        drawWhole(list, rect, color);
        return;
    }
    // A corner radius without a shape becomes a temporary rounded rectangle at its real size, so
    // it shares the clipping below and needs only a move to the rectangle's centre, not a stretch.
    const VectorShape shape =
        shape_ ? *shape_ : VectorShape::roundedRectangle(rect.size(), cornerRadius_, Paint(Color::white()));
    TransformScope scope(list, shape_ ? shapeToRect(shape, rect) : Transform2D::translation(rect.center()));
    const Paint paint = shape.fill.tinted(color);
    // Angles grow counter-clockwise, so a clockwise wipe is negative: amount 0.25 from Top runs
    // from 90 by -90 to 0 degrees, twelve o'clock to three.
    const float sweep = (clockwise_ ? -360.0f : 360.0f) * fillAmount_;
    if (shape.kind == ShapeKind::Ring) {
        // A ring wipes along itself, from the image's origin rather than its own start.
        fillRing(list, shape.offset, shape.innerRadius, shape.size.x * 0.5f, start, sweep, paint);
        return;
    }
    std::vector<Vec2> outline;
    shapeOutline(list, shape, outline);
    const Rect box = Rect::fromCenter(shape.offset, shape.size);
    // The sector may leave several pieces of an outline; one with fewer than three points encloses
    // no area and is skipped.
    for (const auto& piece : clipToSector(outline, box, start, sweep)) {
        if (piece.size() >= 3) fillPolygon(list, piece, paint);
    }
}

}  // namespace platform::ui
