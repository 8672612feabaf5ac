#pragma once
// Shape helpers that turn vector shapes into the draw list's triangles. Points
// are given in the space the list's current transform maps from; each shape is
// tessellated after that mapping, so curves get enough segments for their size
// on screen and the edges get a fringe one device pixel wide that fades alpha
// to 0 (smooth, crisp edges with SDL_RenderGeometry, which has no multisampling).

#include "platform/render/draw_list.h"
#include "platform/render/paint.h"

#include <span>

namespace platform {

enum class LineCap : std::uint8_t { Butt, Round, Square };

// Any simple polygon, convex or concave, in either winding.
void fillPolygon(DrawList& list, std::span<const Vec2> points, const Paint& paint);
// Faster path when the caller knows the polygon is convex.
void fillConvexPolygon(DrawList& list, std::span<const Vec2> points, const Paint& paint);

void fillRect(DrawList& list, const Rect& rect, const Paint& paint);
void fillRoundedRect(DrawList& list, const Rect& rect, float cornerRadius, const Paint& paint);
void fillCircle(DrawList& list, Vec2 center, float radius, const Paint& paint);
void fillEllipse(DrawList& list, Vec2 center, Vec2 radii, const Paint& paint);

// An annulus sector: angles in degrees counter-clockwise from +x; a sweep of 360
// (or more) is a full ring. innerRadius 0 gives a pie slice.
void fillRing(DrawList& list, Vec2 center, float innerRadius, float outerRadius, float startDegrees,
              float sweepDegrees, const Paint& paint);
void fillPie(DrawList& list, Vec2 center, float radius, float startDegrees, float sweepDegrees, const Paint& paint);

// A radial fill of a rectangle (a clock-wipe image fill): the part of the rectangle
// swept from startDegrees by amount (0..1) of a full turn around its centre,
// clockwise or counter-clockwise.
void fillRectRadial(DrawList& list, const Rect& rect, float amount, float startDegrees, bool clockwise,
                    const Paint& paint);

// Lines: width in the input space (scaled by the transform), joints mitred.
void strokeLine(DrawList& list, Vec2 a, Vec2 b, float width, const Paint& paint, LineCap cap = LineCap::Butt);
void strokePolyline(DrawList& list, std::span<const Vec2> points, float width, const Paint& paint,
                    LineCap cap = LineCap::Butt, bool closed = false);
// Outlines centred on the shape's edge.
void strokeRect(DrawList& list, const Rect& rect, float width, const Paint& paint);
void strokeRoundedRect(DrawList& list, const Rect& rect, float cornerRadius, float width, const Paint& paint);
void strokeCircle(DrawList& list, Vec2 center, float radius, float width, const Paint& paint);

// A textured quad: the whole texture (or its uv part) stretched over rect, tinted.
void drawImage(DrawList& list, TextureId texture, const Rect& rect, Color tint = Color::white(),
               const Rect& uv = Rect{0, 0, 1, 1});

// Segments an arc of this radius (input space) needs to look round on screen.
int curveSegments(const DrawList& list, float radius, float sweepDegrees);

// True when an opaque outline of this width (input space) drawn centred on a
// fill's edge hides that edge completely: the fill then needs no fringe of its
// own, which saves two triangles per edge. FillFringeOff does the switching.
bool outlineHidesFillEdge(const DrawList& list, float outlineWidth, Color outlineColor);

// Turns the list's fringe off for its lifetime when `off` is set (a fill whose
// edge an outline is about to cover), and back on afterwards.
class FillFringeOff {
public:
    FillFringeOff(DrawList& list, bool off) : list_(list), feather_(list.featherWidth()), off_(off) {
        if (off_) list_.setFeatherWidth(0.0f);
    }
    ~FillFringeOff() {
        if (off_) list_.setFeatherWidth(feather_);
    }
    FillFringeOff(const FillFringeOff&) = delete;
    FillFringeOff& operator=(const FillFringeOff&) = delete;

private:
    DrawList& list_;
    float feather_;
    bool off_;
};

// A closed outline (input space, either winding) filled, with an outline stroke of
// outlineWidth centred on its edge. An opaque, untextured, convex shape with an opaque
// outline at least a pixel wide is cut as one mesh: the outline shades into the fill, and
// neither the fill under the outline nor a second ring of edge vertices is drawn. Anything
// else is filled (without a fringe where the outline hides it), then stroked.
void fillOutlined(DrawList& list, std::span<const Vec2> points, const Paint& paint, float outlineWidth,
                  Color outlineColor);

// Outline points of the shapes above, for callers that build their own polygons
// (counter-clockwise, in the input space; `segments` 0 picks a count as if the
// input space were reference pixels, so pass curveSegments() for other spaces).
void appendEllipsePoints(std::vector<Vec2>& out, Vec2 center, Vec2 radii, float startDegrees, float sweepDegrees,
                         int segments);
void appendRoundedRectPoints(std::vector<Vec2>& out, const Rect& rect, float cornerRadius, int segmentsPerCorner);

}  // namespace platform
