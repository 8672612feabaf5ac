/*
 * Builds shapes through factory functions and turns them into geometry in a DrawList. The
 * factories fill the fields their kind reads, and drawVectorShape picks the drawing calls by kind.
 * A filled shape with an outline goes first to fillOutlinedShape, which draws both from one set of
 * points; where that returns false, the fill is drawn and the outline then goes over it. Points
 * built here pass through the list's shared scratch buffer, and the helpers that shift the list's
 * transform put it back before returning.
 */
#include "platform/render/vector_shape.h"

#include "platform/render/tessellate.h"

#include <algorithm>
#include <cmath>

namespace platform {

VectorShape VectorShape::rectangle(Vec2 size, Paint fill) {
    VectorShape s;
    s.kind = ShapeKind::Rectangle;
    s.size = size;
    s.fill = std::move(fill);
    return s;
}

VectorShape VectorShape::roundedRectangle(Vec2 size, float cornerRadius, Paint fill) {
    VectorShape s = rectangle(size, std::move(fill));
    // Replaces the Rectangle kind that rectangle() has just set; without this the corner radius
    // would be ignored.
    s.kind = ShapeKind::RoundedRectangle;
    s.cornerRadius = cornerRadius;
    return s;
}

VectorShape VectorShape::circle(float radius, Paint fill) { return ellipse({radius, radius}, std::move(fill)); }

VectorShape VectorShape::ellipse(Vec2 radii, Paint fill) {
    VectorShape s;
    s.kind = ShapeKind::Ellipse;
    // size holds the full extent, so the radii are doubled here and halved again when drawing:
    // radii (3, 1) give size (6, 2).
    s.size = radii * 2.0f;
    s.fill = std::move(fill);
    return s;
}

VectorShape VectorShape::polygon(std::vector<Vec2> points, Paint fill) {
    VectorShape s;
    s.kind = ShapeKind::Polygon;
    s.points = std::move(points);
    s.fill = std::move(fill);
    return s;
}

VectorShape VectorShape::ring(float innerRadius, float outerRadius, float startDegrees, float sweepDegrees,
                              Paint fill) {
    VectorShape s;
    s.kind = ShapeKind::Ring;
    // The outer radius lives in size as a diameter: 0.5 is stored as 1.0, and drawVectorShape gets
    // 0.5 back from half the width.
    s.size = {outerRadius * 2.0f, outerRadius * 2.0f};
    s.innerRadius = innerRadius;
    s.startDegrees = startDegrees;
    s.sweepDegrees = sweepDegrees;
    s.fill = std::move(fill);
    return s;
}

VectorShape VectorShape::polyline(std::vector<Vec2> points, float width, Paint paint) {
    VectorShape s = polygon(std::move(points), std::move(paint));
    s.kind = ShapeKind::Polyline;
    // The stroke width goes to lineWidth, not outlineWidth, because a polyline is painted as the
    // fill.
    s.lineWidth = width;
    return s;
}

namespace {

// Polygons are stored around the origin; the offset moves them, and a gradient
// given in the same local space moves with them.
void drawOffsetPolygon(DrawList& list, const VectorShape& shape, const Paint& paint) {
    if (shape.offset == Vec2{}) {
        fillPolygon(list, shape.points, paint);
        return;
    }
    const Transform2D saved = list.transform();
    // The translation stands on the right, so the offset applies first and the current transform
    // after it: under a scale of 2, point (1, 0) with offset (3, 0) moves to (4, 0) and lands at
    // (8, 0).
    list.setTransform(saved * Transform2D::translation(shape.offset));
    fillPolygon(list, shape.points, paint);
    list.setTransform(saved);
}

void strokeOffsetPolyline(DrawList& list, const VectorShape& shape, float width, const Paint& paint, bool closed) {
    const Transform2D saved = list.transform();
    list.setTransform(saved * Transform2D::translation(shape.offset));
    // A closed line has no free ends to cap; an open one gets round caps.
    strokePolyline(list, shape.points, width, paint, closed ? LineCap::Butt : LineCap::Round, closed);
    list.setTransform(saved);
}

// A filled shape whose outline runs along its one closed edge, filled and outlined from the
// same points; false for the shapes that are drawn otherwise (rings, lines, nothing to fill).
bool fillOutlinedShape(DrawList& list, const VectorShape& shape, const Paint& paint, Color outline) {
    const Rect box = Rect::fromCenter(shape.offset, shape.size);
    const Vec2 radii = shape.size * 0.5f;
    std::vector<Vec2>& pts = list.scratch().input;
    // The buffer is shared by the shapes drawn into this list, so points left from an earlier one
    // have to go first.
    pts.clear();
    switch (shape.kind) {
        case ShapeKind::Rectangle:
        case ShapeKind::RoundedRectangle: {
            if (box.width <= 0.0f || box.height <= 0.0f) return false;
            // The radius is held to half the shorter side, where opposite corners meet: a 4 x 2
            // box with radius 3 uses 1. A radius of 0 asks for no arc segments.
            const float radius = shape.kind == ShapeKind::Rectangle
                                     ? 0.0f
                                     : std::clamp(shape.cornerRadius, 0.0f, std::min(box.width, box.height) * 0.5f);
            appendRoundedRectPoints(pts, box, radius, radius > 0.0f ? curveSegments(list, radius, 90.0f) : 0);
            break;
        }
        case ShapeKind::Ellipse:
            if (radii.x <= 0.0f || radii.y <= 0.0f) return false;
            // The larger radius sets the segment count, so the long side of a flat ellipse stays
            // smooth.
            appendEllipsePoints(pts, shape.offset, radii, 0.0f, 360.0f, curveSegments(list, std::max(radii.x, radii.y), 360.0f));
            break;
        case ShapeKind::Polygon: {
            const Transform2D saved = list.transform();
            list.setTransform(saved * Transform2D::translation(shape.offset));
            fillOutlined(list, shape.points, paint, shape.outlineWidth, outline);
            list.setTransform(saved);
            return true;
        }
        case ShapeKind::Polyline:
        case ShapeKind::Ring: return false;
    }
    fillOutlined(list, pts, paint, shape.outlineWidth, outline);
    return true;
}

}  // namespace

void drawVectorShape(DrawList& list, const VectorShape& shape, Color tint) {
    const Paint paint = shape.fill.tinted(tint);
    const Rect box = Rect::fromCenter(shape.offset, shape.size);
    const Vec2 radii = shape.size * 0.5f;
    const Color outline = shape.outlineColor * tint;
    // A false result has drawn nothing, so the separate fill and outline below can take over
    // without doubling anything.
    if (shape.filled && shape.outlineWidth > 0.0f && fillOutlinedShape(list, shape, paint, outline)) return;
    // Every outline below traces the fill's edge exactly (same points, same
    // segment counts), so an opaque one hides that edge and its fringe.
    const bool edgeHidden = shape.kind != ShapeKind::Polyline && outlineHidesFillEdge(list, shape.outlineWidth, outline);
    if (shape.filled) {
        // The guard lives until the end of this block, so it covers the fill but not the outline
        // strokes further down.
        const FillFringeOff noFringe(list, edgeHidden);
        switch (shape.kind) {
            case ShapeKind::Rectangle: fillRect(list, box, paint); break;
            case ShapeKind::RoundedRectangle: fillRoundedRect(list, box, shape.cornerRadius, paint); break;
            case ShapeKind::Ellipse: fillEllipse(list, shape.offset, radii, paint); break;
            case ShapeKind::Polygon: drawOffsetPolygon(list, shape, paint); break;
            case ShapeKind::Polyline: strokeOffsetPolyline(list, shape, shape.lineWidth, paint, false); break;
            case ShapeKind::Ring:
                fillRing(list, shape.offset, shape.innerRadius, radii.x, shape.startDegrees, shape.sweepDegrees, paint);
                break;
        }
    }
    if (shape.outlineWidth <= 0.0f) return;
    // Reached by unfilled shapes and by those fillOutlinedShape turned down, such as rings.
    switch (shape.kind) {
        case ShapeKind::Rectangle: strokeRect(list, box, shape.outlineWidth, outline); break;
        case ShapeKind::RoundedRectangle:
            strokeRoundedRect(list, box, shape.cornerRadius, shape.outlineWidth, outline);
            break;
        case ShapeKind::Ellipse:
            if (radii.x == radii.y) {
                strokeCircle(list, shape.offset, radii.x, shape.outlineWidth, outline);
            } else {
                std::vector<Vec2>& pts = list.scratch().input;
                pts.clear();
                appendEllipsePoints(pts, shape.offset, radii, 0.0f, 360.0f, curveSegments(list, std::max(radii.x, radii.y), 360.0f));
                strokePolyline(list, pts, shape.outlineWidth, outline, LineCap::Butt, true);
            }
            break;
        case ShapeKind::Polygon: strokeOffsetPolyline(list, shape, shape.outlineWidth, outline, true); break;
        case ShapeKind::Polyline: break;  // a line has no outline of its own
        case ShapeKind::Ring: {
            const float outer = radii.x;
            // A full turn has no straight ends, so its two edges are separate circles; a radius of
            // 0 leaves just the outer one.
            if (std::fabs(shape.sweepDegrees) >= 360.0f) {
                strokeCircle(list, shape.offset, outer, shape.outlineWidth, outline);
                if (shape.innerRadius > 0.0f) strokeCircle(list, shape.offset, shape.innerRadius, shape.outlineWidth, outline);
            } else {
                std::vector<Vec2>& pts = list.scratch().input;
                pts.clear();
                appendEllipsePoints(pts, shape.offset, {outer, outer}, shape.startDegrees, shape.sweepDegrees,
                                    curveSegments(list, outer, shape.sweepDegrees));
                if (shape.innerRadius > 0.0f) {
                    // The inner arc runs backwards from where the outer one ended, so one closed
                    // line goes round the whole band. With start 90 and sweep 90, the outer arc
                    // goes 90 to 180 and the inner 180 to 90; the joins form the two straight
                    // ends.
                    appendEllipsePoints(pts, shape.offset, {shape.innerRadius, shape.innerRadius},
                                        shape.startDegrees + shape.sweepDegrees, -shape.sweepDegrees,
                                        curveSegments(list, shape.innerRadius, shape.sweepDegrees));
                } else {
                    // Without a hole the centre takes the inner arc's place, which gives a pie
                    // slice.
                    pts.push_back(shape.offset);
                }
                strokePolyline(list, pts, shape.outlineWidth, outline, LineCap::Butt, true);
            }
            break;
        }
    }
}

}  // namespace platform
