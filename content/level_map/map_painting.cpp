#include "content/level_map/map_painting.h"

#include "platform/render/transform2d.h"

#include <algorithm>

namespace content {

namespace {

platform::Rect boundsOf(const platform::VectorShape& shape) {
    using platform::ShapeKind;
    float grow = shape.outlineWidth;
    platform::Rect box = platform::Rect::fromCenter(shape.offset, shape.size);
    if ((shape.kind == ShapeKind::Polygon || shape.kind == ShapeKind::Polyline) && !shape.points.empty()) {
        platform::Vec2 low = shape.points.front(), high = shape.points.front();
        for (const platform::Vec2 p : shape.points) {
            low = {std::min(low.x, p.x), std::min(low.y, p.y)};
            high = {std::max(high.x, p.x), std::max(high.y, p.y)};
        }
        box = platform::Rect::fromCorners(low + shape.offset, high + shape.offset);
        if (shape.kind == ShapeKind::Polyline) grow = std::max(grow, shape.lineWidth);
    }
    // The anti-aliasing fringe reaches a little further.
    grow += 2.0f;
    return platform::Rect::fromCorners(box.min() - platform::Vec2{grow, grow}, box.max() + platform::Vec2{grow, grow});
}

}  // namespace

void MapPainting::add(platform::VectorShape shape) {
    bounds_.push_back(boundsOf(shape));
    shapes_.push_back(std::move(shape));
}

void MapPainting::draw(platform::DrawList& list, const platform::ui::GraphicContext& context) const {
    const platform::Color tint = drawnColor(context.alpha);
    const platform::Rect& rect = context.canvasRect;
    if (tint.a <= 0.0f || rect.empty() || size_.x <= 0.0f || size_.y <= 0.0f) return;
    const platform::Transform2D saved = list.transform();
    list.setTransform(saved * platform::Transform2D::translation(rect.min()) *
                      platform::Transform2D::scaling({rect.width / size_.x, rect.height / size_.y}));
    const platform::Transform2D& toScreen = list.transform();
    const bool clipped = list.state().clipped;
    const platform::Rect clip = list.state().clip;
    for (std::size_t i = 0; i < shapes_.size(); ++i) {
        if (clipped) {
            const platform::Rect& b = bounds_[i];
            if (!platform::Rect::fromCorners(toScreen.apply(b.min()), toScreen.apply(b.max())).overlaps(clip)) continue;
        }
        platform::drawVectorShape(list, shapes_[i], tint);
    }
    list.setTransform(saved);
}

}  // namespace content
