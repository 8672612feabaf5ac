/*
 * Keeps a box beside every shape and paints the shapes in groups, so that whole groups outside the
 * clip can be skipped. A call to add only stores the shape and its box and throws the groups away;
 * the next draw that has something to show makes them again with buildStrips. That happens inside
 * a const method, which is why the groups are mutable. Each group paints through its own mesh
 * cache, under a transform that stretches the picture over the widget's rectangle.
 */
#include "content/level_map/map_painting.h"

#include "platform/render/transform2d.h"

#include <algorithm>

namespace content {

namespace {

// The box is taken from the points for a polygon or polyline, and from offset and size for the
// other kinds or when there are no points. A polyline from (0, 0) to (10, 0) with line width 4 and
// no outline grows by 4 + 2 = 6, giving a box from (-6, -6) to (16, 6).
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

// The picture's width over the widest run of shapes cut together; a scrolled viewport shows a
// few of them.
constexpr int kStrips = 24;

}  // namespace

void MapPainting::add(platform::VectorShape shape) {
    // Measured before the shape is moved from below. The two lists share their indexes, and
    // buildStrips relies on that.
    bounds_.push_back(boundsOf(shape));
    shapes_.push_back(std::move(shape));
    strips_.clear();
}

void MapPainting::buildStrips() const {
    // Runs of shapes in the order they were added (the picture's back-to-front order), each
    // closed once it would grow wider than a band, so a run covers a small part of the map.
    const float band = size_.x / static_cast<float>(kStrips);
    strips_.clear();
    for (std::size_t i = 0; i < shapes_.size(); ++i) {
        const platform::Rect& b = bounds_[i];
        if (!strips_.empty()) {
            Strip& run = strips_.back();
            // Only the last run is tried: joining an earlier one would paint the shape beneath
            // others added before it. With a picture 2400 wide the band is 100, so a run over 0 to
            // 60 takes a shape over 50 to 90, but one reaching 130 starts a new run. A shape wider
            // than the band ends up alone.
            const platform::Rect both =
                platform::Rect::fromCorners({std::min(run.bounds.x, b.x), std::min(run.bounds.y, b.y)},
                                            {std::max(run.bounds.right(), b.right()), std::max(run.bounds.top(), b.top())});
            if (both.width <= band || run.shapes.empty()) {
                run.shapes.push_back(shapes_[i]);
                run.bounds = both;
                continue;
            }
        }
        Strip& run = strips_.emplace_back();
        run.shapes.push_back(shapes_[i]);
        run.bounds = b;
    }
}

void MapPainting::draw(platform::DrawList& list, const platform::ui::GraphicContext& context) const {
    const platform::Color tint = drawnColor(context.alpha);
    const platform::Rect& rect = context.canvasRect;
    // Leaving here comes before the transform is touched, so there is nothing to restore, and it
    // keeps a zero size out of the divisions below.
    if (tint.a <= 0.0f || rect.empty() || size_.x <= 0.0f || size_.y <= 0.0f) return;
    const platform::Transform2D saved = list.transform();
    list.setTransform(saved * platform::Transform2D::translation(rect.min()) *
                      platform::Transform2D::scaling({rect.width / size_.x, rect.height / size_.y}));
    const platform::Transform2D& toScreen = list.transform();
    const bool clipped = list.state().clipped;
    const platform::Rect clip = list.state().clip;
    if (strips_.empty()) buildStrips();
    for (const Strip& strip : strips_) {
        const platform::Rect& b = strip.bounds;
        // The run's box is in the picture's units, so it is mapped before it meets the clip. It
        // includes outline and fringe, so a run that only just reaches in is still drawn.
        if (clipped && !platform::Rect::fromCorners(toScreen.apply(b.min()), toScreen.apply(b.max())).overlaps(clip)) continue;
        strip.mesh->paint(list, strip.shapes, tint, nullptr);
    }
    list.setTransform(saved);
}

}  // namespace content
