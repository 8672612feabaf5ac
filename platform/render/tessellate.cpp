#include "platform/render/tessellate.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Largest distance, in reference pixels, between a true curve and its segments: a quarter
// of a pixel, which the one-pixel fringe over the edge hides.
constexpr float kCurveTolerance = 0.25f;
// Sharp corners are mitred up to this many times the half width.
constexpr float kMiterLimit = 4.0f;
// A line whose opaque core would be narrower than this share of the fringe is drawn
// without one (see strokeProfile).
constexpr float kThinCore = 0.25f;

enum class Interior { ConvexFan, CentreFan, Strip, EarClip };

float maxAxisScale(const Transform2D& t) {
    const float sx = std::sqrt(t.a * t.a + t.b * t.b);
    const float sy = std::sqrt(t.c * t.c + t.d * t.d);
    return std::max(sx, sy);
}

// As few segments as keep the arc within kCurveTolerance of the true curve, and at least
// one per quarter turn. A full turn takes a multiple of four, so a circle keeps its
// leftmost, rightmost, top and bottom points and its exact extent.
int segmentsFor(float screenRadius, float sweepDegrees) {
    const float sweep = std::min(std::fabs(sweepDegrees), 360.0f) * kDegToRad;
    const int minimum = std::max(1, static_cast<int>(std::ceil(sweep / (kPi / 2.0f) - 1e-4f)));
    int n = minimum;
    if (screenRadius > kCurveTolerance) {
        const float step = 2.0f * std::acos(std::max(-1.0f, 1.0f - kCurveTolerance / screenRadius));
        n = std::clamp(static_cast<int>(std::ceil(sweep / std::max(step, 1e-3f) - 1e-4f)), minimum, 512);
    }
    if (std::fabs(sweepDegrees) >= 360.0f) n = (n + 3) / 4 * 4;
    return n;
}

// How a line's alpha runs across it: an opaque core with a fringe one device pixel wide on
// each side fading to 0, or, when the core would be a sliver, no core at all: one vertex on
// the centre line, fading to 0 on both sides, as much alpha in all as the line would have.
struct StrokeProfile {
    float alpha = 1.0f;      // lines thinner than a pixel are drawn a pixel wide, fainter
    float halfCore = 0.0f;   // 0 when coreless
    float halfOuter = 0.0f;  // to where the alpha reaches 0
    bool fringe = false;
    bool coreless = false;
};

StrokeProfile strokeProfile(float lineWidth, float feather) {
    StrokeProfile p;
    // Thinner than a pixel: keep one pixel and fade instead, so it does not flicker.
    if (lineWidth < 1.0f) {
        p.alpha = lineWidth;
        lineWidth = 1.0f;
    }
    p.fringe = feather > 0.0f;
    p.halfCore = std::max(0.0f, lineWidth * 0.5f - feather * 0.5f);
    p.halfOuter = lineWidth * 0.5f + feather * 0.5f;
    if (p.fringe && p.halfCore <= kThinCore * feather) {
        // A tent of alpha holds its half width in alpha; the trapezoid held the line's width.
        if (p.halfCore > 0.0f) p.halfOuter = lineWidth;
        p.halfCore = 0.0f;
        p.coreless = true;
    }
    return p;
}

float signedArea(const std::vector<Vec2>& p) {
    float area = 0.0f;
    for (std::size_t i = 0, n = p.size(); i < n; ++i) {
        const Vec2 a = p[i], b = p[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    return area * 0.5f;
}

float cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Outward vertex normals of a closed outline, mitred so that an offset of d along
// them moves every edge by d. `winding` is +1 for counter-clockwise outlines.
void outlineNormals(const std::vector<Vec2>& p, float winding, std::vector<Vec2>& normals) {
    const std::size_t n = p.size();
    normals.resize(n);
    auto edgeNormal = [&](std::size_t i) {
        const Vec2 d = (p[(i + 1) % n] - p[i]).normalized();
        return Vec2{d.y, -d.x} * winding;
    };
    Vec2 previous = edgeNormal(n - 1);
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 next = edgeNormal(i);
        Vec2 m = (previous + next) * 0.5f;
        const float len2 = m.lengthSquared();
        if (len2 > 1e-6f) m *= std::min(1.0f / len2, kMiterLimit * kMiterLimit);
        normals[i] = m;
        previous = next;
    }
}

// Ear clipping of a simple polygon; emits triangles of `base + i`.
void earClip(DrawList& list, const std::vector<Vec2>& p, float winding, std::uint32_t base, std::uint32_t stride,
             std::vector<int>& ring) {
    const int n = static_cast<int>(p.size());
    ring.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) ring[static_cast<std::size_t>(i)] = winding > 0 ? i : n - 1 - i;
    auto vertex = [&](int k) { return base + static_cast<std::uint32_t>(k) * stride; };
    std::size_t guard = 0;
    std::size_t i = 0;
    while (ring.size() > 3 && guard < ring.size()) {
        const std::size_t count = ring.size();
        const int ia = ring[(i + count - 1) % count], ib = ring[i % count], ic = ring[(i + 1) % count];
        const Vec2 a = p[static_cast<std::size_t>(ia)], b = p[static_cast<std::size_t>(ib)],
                   c = p[static_cast<std::size_t>(ic)];
        bool ear = cross(a, b, c) > 0.0f;
        for (std::size_t k = 0; ear && k < count; ++k) {
            const int iv = ring[k];
            if (iv == ia || iv == ib || iv == ic) continue;
            const Vec2 v = p[static_cast<std::size_t>(iv)];
            if (cross(a, b, v) >= 0.0f && cross(b, c, v) >= 0.0f && cross(c, a, v) >= 0.0f) ear = false;
        }
        if (ear) {
            list.addTriangle(vertex(ia), vertex(ib), vertex(ic));
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i % count));
            guard = 0;
            if (i > 0) --i;
        } else {
            ++guard;
            i = (i + 1) % count;
        }
    }
    if (ring.size() > 3) {
        // Not simple (self-touching): fan what is left rather than lose it.
        for (std::size_t k = 1; k + 1 < ring.size(); ++k)
            list.addTriangle(vertex(ring[0]), vertex(ring[k]), vertex(ring[k + 1]));
    } else if (ring.size() == 3) {
        list.addTriangle(vertex(ring[0]), vertex(ring[1]), vertex(ring[2]));
    }
}

// Fills the closed outline `source` (input space) with an anti-aliased edge.
// CentreFan fans from `centre` (input space), which must see the whole outline;
// Strip pairs point i with point n-1-i (two arcs of equal length).
void fillOutline(DrawList& list, std::span<const Vec2> source, const Paint& paint, Interior interior,
                 Vec2 centre = {}) {
    DrawList::Scratch& s = list.scratch();
    const Transform2D& t = list.transform();
    s.points.clear();
    s.sourcePoints.clear();
    for (const Vec2 p : source) {
        const Vec2 q = t.apply(p);
        if (!s.points.empty() && (q - s.points.back()).lengthSquared() < 1e-8f) continue;
        s.points.push_back(q);
        s.sourcePoints.push_back(p);
    }
    while (s.points.size() > 1 && (s.points.front() - s.points.back()).lengthSquared() < 1e-8f) {
        s.points.pop_back();
        s.sourcePoints.pop_back();
    }
    const std::size_t n = s.points.size();
    if (n < 3) return;
    const float area = signedArea(s.points);
    if (std::fabs(area) < 1e-6f) return;
    // Dropping duplicates breaks the pairing a strip relies on.
    if (interior == Interior::Strip && n != source.size()) interior = Interior::EarClip;
    const float winding = area > 0.0f ? 1.0f : -1.0f;
    const float feather = list.featherWidth();

    const auto base = static_cast<std::uint32_t>(list.vertices().size());
    std::uint32_t stride = 1;
    if (feather > 0.0f) {
        outlineNormals(s.points, winding, s.normals);
        stride = 2;
        const float half = feather * 0.5f;
        for (std::size_t i = 0; i < n; ++i) {
            const Color c = paint.at(s.sourcePoints[i]);
            const Vec2 uv = paint.uvAt(s.sourcePoints[i]);
            list.addVertex(s.points[i] - s.normals[i] * half, c, uv);
            list.addVertex(s.points[i] + s.normals[i] * half, c.withAlpha(0.0f), uv);
        }
    } else {
        for (std::size_t i = 0; i < n; ++i)
            list.addVertex(s.points[i], paint.at(s.sourcePoints[i]), paint.uvAt(s.sourcePoints[i]));
    }
    auto inner = [&](std::size_t i) { return base + static_cast<std::uint32_t>(i) * stride; };

    switch (interior) {
        case Interior::ConvexFan:
            for (std::size_t i = 1; i + 1 < n; ++i) list.addTriangle(inner(0), inner(i), inner(i + 1));
            break;
        case Interior::CentreFan: {
            const Vec2 hub = t.apply(centre);
            const std::uint32_t c = list.addVertex(hub, paint.at(centre), paint.uvAt(centre));
            // A centre that is itself a corner of the outline (a pie slice's point, drawn
            // without a fringe) would join its two neighbours to itself: triangles of no area.
            // Leave those out; SDL's software renderer takes such a flat triangle after a
            // real one for an empty rectangle and paints neither.
            auto onHub = [&](std::size_t i) {
                return (list.vertices()[inner(i)].position - hub).lengthSquared() < 1e-8f;
            };
            for (std::size_t i = 0; i < n; ++i) {
                const std::size_t j = (i + 1) % n;
                if (onHub(i) || onHub(j)) continue;
                list.addTriangle(c, inner(i), inner(j));
            }
            break;
        }
        case Interior::Strip:
            for (std::size_t i = 0; i + 1 < n / 2; ++i) {
                const std::size_t j = n - 1 - i;
                list.addTriangle(inner(i), inner(i + 1), inner(j - 1));
                list.addTriangle(inner(i), inner(j - 1), inner(j));
            }
            break;
        case Interior::EarClip:
            earClip(list, s.points, winding, base, stride, s.ring);
            break;
    }

    if (feather > 0.0f) {
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t j = (i + 1) % n;
            const std::uint32_t ii = inner(i), io = ii + 1, ji = inner(j), jo = ji + 1;
            list.addTriangle(ii, io, jo);
            list.addTriangle(ii, jo, ji);
        }
    }
}

// True when every turn of the closed outline goes the way of `winding` (straight runs allowed).
bool convexOutline(const std::vector<Vec2>& p, float winding) {
    for (std::size_t i = 0, n = p.size(); i < n; ++i) {
        if (cross(p[i], p[(i + 1) % n], p[(i + 2) % n]) * winding < -1e-6f) return false;
    }
    return true;
}

bool opaquePaint(const Paint& paint) {
    constexpr float kOpaque = 0.999f;
    if (paint.gradient) return paint.gradient->fromColor.a >= kOpaque && paint.gradient->toColor.a >= kOpaque;
    return paint.color.a >= kOpaque;
}

// A convex fill and its outline stroke as one mesh, rings from the outside in: the stroke's
// outer fringe (transparent), its core (one ring when coreless, else two), and the fill's
// edge half a line and a fringe inside, then the fill's fan. The band from the core to the
// fill's edge shades the outline's colour into the fill's, which is what the stroke's inner
// fringe over an opaque fill shows; the fill's triangles under the outline are not drawn.
// Returns false, having added nothing, when that picture would differ: see fillOutlined().
bool fillAndStrokeAsOne(DrawList& list, std::span<const Vec2> source, const Paint& paint, float width,
                        Color outlineColor) {
    const float feather = list.featherWidth();
    if (feather <= 0.0f || outlineColor.a < 0.999f || !opaquePaint(paint) || paint.mapping ||
        list.state().texture != kNoTexture) {
        return false;
    }
    const Transform2D& t = list.transform();
    const float lineWidth = width * t.averageScale();
    if (lineWidth < 1.0f) return false;  // a faded hairline
    const StrokeProfile profile = strokeProfile(lineWidth, feather);

    DrawList::Scratch& s = list.scratch();
    s.points.clear();
    s.sourcePoints.clear();
    for (const Vec2 p : source) {
        const Vec2 q = t.apply(p);
        if (!s.points.empty() && (q - s.points.back()).lengthSquared() < 1e-8f) continue;
        s.points.push_back(q);
        s.sourcePoints.push_back(p);
    }
    while (s.points.size() > 1 && (s.points.front() - s.points.back()).lengthSquared() < 1e-8f) {
        s.points.pop_back();
        s.sourcePoints.pop_back();
    }
    const std::size_t n = s.points.size();
    if (n < 3) return false;
    const float area = signedArea(s.points);
    if (std::fabs(area) < 1e-6f) return false;
    const float winding = area > 0.0f ? 1.0f : -1.0f;
    if (!convexOutline(s.points, winding)) return false;
    outlineNormals(s.points, winding, s.normals);
    // The fill's edge must still be a convex outline of the same turn: a shape not much
    // wider than its outline would fold over.
    s.inset.resize(n);
    for (std::size_t i = 0; i < n; ++i) s.inset[i] = s.points[i] - s.normals[i] * profile.halfOuter;
    if (signedArea(s.inset) * winding <= 0.0f || !convexOutline(s.inset, winding)) return false;

    const auto base = static_cast<std::uint32_t>(list.vertices().size());
    const PackedColor outline = outlineColor;
    const PackedColor clear = outlineColor.withAlpha(0.0f);
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 p = s.points[i], m = s.normals[i];
        list.addVertex(p + m * profile.halfOuter, clear);
        if (profile.coreless) {
            list.addVertex(p, outline);
        } else {
            list.addVertex(p + m * profile.halfCore, outline);
            list.addVertex(p - m * profile.halfCore, outline);
        }
        list.addVertex(s.inset[i], paint.at(s.sourcePoints[i]));
    }
    const std::uint32_t stride = profile.coreless ? 3 : 4;
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t a = base + static_cast<std::uint32_t>(i) * stride;
        const std::uint32_t b = base + static_cast<std::uint32_t>((i + 1) % n) * stride;
        for (std::uint32_t k = 0; k + 1 < stride; ++k) {
            list.addTriangle(a + k, a + k + 1, b + k + 1);
            list.addTriangle(a + k, b + k + 1, b + k);
        }
    }
    const std::uint32_t fill = stride - 1;
    for (std::size_t i = 1; i + 1 < n; ++i) {
        list.addTriangle(base + fill, base + static_cast<std::uint32_t>(i) * stride + fill,
                         base + static_cast<std::uint32_t>(i + 1) * stride + fill);
    }
    return true;
}

Vec2 onRectBoundary(const Rect& rect, float radians) {
    const Vec2 c = rect.center();
    const float hw = rect.width * 0.5f, hh = rect.height * 0.5f;
    const float dx = std::cos(radians), dy = std::sin(radians);
    const float tx = std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e30f;
    const float ty = std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e30f;
    const float k = std::min(tx, ty);
    return {c.x + dx * k, c.y + dy * k};
}

}  // namespace

int curveSegments(const DrawList& list, float radius, float sweepDegrees) {
    return segmentsFor(radius * maxAxisScale(list.transform()), sweepDegrees);
}

bool outlineHidesFillEdge(const DrawList& list, float outlineWidth, Color outlineColor) {
    const float feather = list.featherWidth();
    if (feather <= 0.0f || outlineWidth <= 0.0f || outlineColor.a < 0.999f) return false;
    // The outline's opaque core reaches a quarter of a fringe past the edge on
    // both sides: pixels nearer the edge than that are the outline's alone, and
    // farther out the fill's missing fringe (under a quarter of its alpha) sits
    // under at least three quarters of the outline's, a few percent at most.
    const float width = outlineWidth * list.transform().averageScale();
    return width >= 1.5f * feather;
}

void fillOutlined(DrawList& list, std::span<const Vec2> points, const Paint& paint, float outlineWidth,
                  Color outlineColor) {
    if (outlineWidth <= 0.0f) {
        fillPolygon(list, points, paint);
        return;
    }
    if (fillAndStrokeAsOne(list, points, paint, outlineWidth, outlineColor)) return;
    {
        const FillFringeOff noFringe(list, outlineHidesFillEdge(list, outlineWidth, outlineColor));
        fillPolygon(list, points, paint);
    }
    strokePolyline(list, points, outlineWidth, Paint(outlineColor), LineCap::Butt, true);
}

// --- outlines --------------------------------------------------------------------

void appendEllipsePoints(std::vector<Vec2>& out, Vec2 center, Vec2 radii, float startDegrees, float sweepDegrees,
                         int segments) {
    const bool full = std::fabs(sweepDegrees) >= 360.0f;
    if (segments <= 0) segments = segmentsFor(std::max(radii.x, radii.y), sweepDegrees);
    const float start = startDegrees * kDegToRad;
    const float sweep = (full ? 360.0f : sweepDegrees) * kDegToRad;
    const int count = full ? segments : segments + 1;
    for (int i = 0; i < count; ++i) {
        const float a = start + sweep * static_cast<float>(i) / static_cast<float>(segments);
        out.push_back({center.x + std::cos(a) * radii.x, center.y + std::sin(a) * radii.y});
    }
}

void appendRoundedRectPoints(std::vector<Vec2>& out, const Rect& rect, float cornerRadius, int segmentsPerCorner) {
    const float r = std::clamp(cornerRadius, 0.0f, std::min(rect.width, rect.height) * 0.5f);
    if (r <= 0.0f) {
        out.push_back({rect.left(), rect.bottom()});
        out.push_back({rect.right(), rect.bottom()});
        out.push_back({rect.right(), rect.top()});
        out.push_back({rect.left(), rect.top()});
        return;
    }
    if (segmentsPerCorner <= 0) segmentsPerCorner = segmentsFor(r, 90.0f);
    const Vec2 centres[4] = {{rect.right() - r, rect.bottom() + r},
                             {rect.right() - r, rect.top() - r},
                             {rect.left() + r, rect.top() - r},
                             {rect.left() + r, rect.bottom() + r}};
    for (int corner = 0; corner < 4; ++corner) {
        const float start = -90.0f + 90.0f * static_cast<float>(corner);
        appendEllipsePoints(out, centres[corner], {r, r}, start, 90.0f, segmentsPerCorner);
    }
}

// --- fills -----------------------------------------------------------------------

void fillPolygon(DrawList& list, std::span<const Vec2> points, const Paint& paint) {
    if (points.size() < 3) return;
    // A convex outline (every turn the same way) takes the cheap fan.
    float sign = 0.0f;
    bool convex = true;
    for (std::size_t i = 0, n = points.size(); i < n && convex; ++i) {
        const float c = cross(points[i], points[(i + 1) % n], points[(i + 2) % n]);
        if (std::fabs(c) < 1e-9f) continue;
        if (sign == 0.0f) sign = c;
        else if ((c > 0.0f) != (sign > 0.0f)) convex = false;
    }
    fillOutline(list, points, paint, convex ? Interior::ConvexFan : Interior::EarClip);
}

void fillConvexPolygon(DrawList& list, std::span<const Vec2> points, const Paint& paint) {
    fillOutline(list, points, paint, Interior::ConvexFan);
}

void fillRect(DrawList& list, const Rect& rect, const Paint& paint) {
    if (rect.width <= 0.0f || rect.height <= 0.0f) return;
    const Vec2 corners[4] = {{rect.left(), rect.bottom()},
                             {rect.right(), rect.bottom()},
                             {rect.right(), rect.top()},
                             {rect.left(), rect.top()}};
    fillOutline(list, corners, paint, Interior::ConvexFan);
}

void fillRoundedRect(DrawList& list, const Rect& rect, float cornerRadius, const Paint& paint) {
    if (rect.width <= 0.0f || rect.height <= 0.0f) return;
    std::vector<Vec2>& pts = list.scratch().input;
    pts.clear();
    const float scale = maxAxisScale(list.transform());
    const float r = std::clamp(cornerRadius, 0.0f, std::min(rect.width, rect.height) * 0.5f);
    appendRoundedRectPoints(pts, rect, cornerRadius, segmentsFor(r * scale, 90.0f));
    fillOutline(list, pts, paint, Interior::ConvexFan);
}

void fillCircle(DrawList& list, Vec2 center, float radius, const Paint& paint) {
    fillEllipse(list, center, {radius, radius}, paint);
}

void fillEllipse(DrawList& list, Vec2 center, Vec2 radii, const Paint& paint) {
    if (radii.x <= 0.0f || radii.y <= 0.0f) return;
    std::vector<Vec2>& pts = list.scratch().input;
    pts.clear();
    const float scale = maxAxisScale(list.transform());
    appendEllipsePoints(pts, center, radii, 0.0f, 360.0f, segmentsFor(std::max(radii.x, radii.y) * scale, 360.0f));
    fillOutline(list, pts, paint, Interior::ConvexFan);
}

void fillRing(DrawList& list, Vec2 center, float innerRadius, float outerRadius, float startDegrees,
              float sweepDegrees, const Paint& paint) {
    innerRadius = std::max(0.0f, innerRadius);
    if (outerRadius <= innerRadius || sweepDegrees == 0.0f) return;
    if (std::fabs(sweepDegrees) >= 360.0f) {
        if (innerRadius <= 0.0f) {
            fillCircle(list, center, outerRadius, paint);
            return;
        }
        // A full ring is a closed band: a stroke along the middle circle.
        std::vector<Vec2>& pts = list.scratch().input;
        pts.clear();
        const float mid = (innerRadius + outerRadius) * 0.5f;
        appendEllipsePoints(pts, center, {mid, mid}, 0.0f, 360.0f,
                            segmentsFor(outerRadius * maxAxisScale(list.transform()), 360.0f));
        strokePolyline(list, pts, outerRadius - innerRadius, paint, LineCap::Butt, true);
        return;
    }
    const int segments = segmentsFor(outerRadius * maxAxisScale(list.transform()), sweepDegrees);
    std::vector<Vec2>& pts = list.scratch().input;
    pts.clear();
    appendEllipsePoints(pts, center, {outerRadius, outerRadius}, startDegrees, sweepDegrees, segments);
    if (innerRadius <= 0.0f) {
        // The centre closes the slice, so its two straight sides get a fringe too.
        pts.push_back(center);
        fillOutline(list, pts, paint, Interior::CentreFan, center);
        return;
    }
    // The inner arc backwards closes the band; point i of the outer arc pairs
    // with its mirror on the inner one.
    const std::size_t outerCount = pts.size();
    for (std::size_t i = outerCount; i-- > 0;) {
        const float a = (startDegrees + sweepDegrees * static_cast<float>(i) / static_cast<float>(segments)) * kDegToRad;
        pts.push_back({center.x + std::cos(a) * innerRadius, center.y + std::sin(a) * innerRadius});
    }
    fillOutline(list, pts, paint, Interior::Strip);
}

void fillPie(DrawList& list, Vec2 center, float radius, float startDegrees, float sweepDegrees, const Paint& paint) {
    fillRing(list, center, 0.0f, radius, startDegrees, sweepDegrees, paint);
}

void fillRectRadial(DrawList& list, const Rect& rect, float amount, float startDegrees, bool clockwise,
                    const Paint& paint) {
    if (rect.width <= 0.0f || rect.height <= 0.0f || amount <= 0.0f) return;
    if (amount >= 1.0f) {
        fillRect(list, rect, paint);
        return;
    }
    const float dir = clockwise ? -1.0f : 1.0f;
    const float start = startDegrees * kDegToRad;
    const float sweep = amount * 2.0f * kPi;
    std::vector<Vec2>& pts = list.scratch().input;
    pts.clear();
    pts.push_back(onRectBoundary(rect, start));
    // The corners passed on the way, in sweep order.
    const Vec2 c = rect.center();
    const Vec2 corners[4] = {{rect.right(), rect.top()},
                             {rect.left(), rect.top()},
                             {rect.left(), rect.bottom()},
                             {rect.right(), rect.bottom()}};
    float passed[4];
    int order[4];
    for (int k = 0; k < 4; ++k) {
        float a = std::atan2(corners[k].y - c.y, corners[k].x - c.x);
        float along = (a - start) * dir;  // angle from the start in the sweep direction
        along = std::fmod(along, 2.0f * kPi);
        if (along < 0.0f) along += 2.0f * kPi;
        passed[k] = along;
        order[k] = k;
    }
    std::sort(order, order + 4, [&](int l, int r) { return passed[l] < passed[r]; });
    for (int k : order) {
        if (passed[k] > 1e-5f && passed[k] < sweep) pts.push_back(corners[k]);
    }
    pts.push_back(onRectBoundary(rect, start + dir * sweep));
    pts.push_back(c);
    fillOutline(list, pts, paint, Interior::CentreFan, c);
}

// --- strokes ---------------------------------------------------------------------

namespace {

// Adds a round cap: a half disc at `end` facing `outward` (unit, output space).
void roundCap(DrawList& list, Vec2 end, Vec2 outward, float halfCore, float halfOuter, Color color, Vec2 uv) {
    const int segments = std::max(4, segmentsFor(halfOuter, 180.0f));
    const Vec2 normal{-outward.y, outward.x};
    const std::uint32_t centre = list.addVertex(end, color, uv);
    const auto first = static_cast<std::uint32_t>(list.vertices().size());
    const bool fringe = halfOuter > halfCore;
    if (fringe && halfCore <= 1e-4f) {
        // No opaque core: the cap is the fringe alone, fanned from the end point.
        for (int i = 0; i <= segments; ++i) {
            const float a = kPi * static_cast<float>(i) / static_cast<float>(segments);
            list.addVertex(end + (normal * std::cos(a) + outward * std::sin(a)) * halfOuter, color.withAlpha(0.0f), uv);
        }
        for (int i = 0; i < segments; ++i) {
            const std::uint32_t a = first + static_cast<std::uint32_t>(i);
            list.addTriangle(centre, a, a + 1);
        }
        return;
    }
    for (int i = 0; i <= segments; ++i) {
        const float a = kPi * static_cast<float>(i) / static_cast<float>(segments);
        const Vec2 d = normal * std::cos(a) + outward * std::sin(a);
        list.addVertex(end + d * halfCore, color, uv);
        if (fringe) list.addVertex(end + d * halfOuter, color.withAlpha(0.0f), uv);
    }
    const std::uint32_t stride = fringe ? 2 : 1;
    for (int i = 0; i < segments; ++i) {
        const std::uint32_t a = first + static_cast<std::uint32_t>(i) * stride, b = a + stride;
        list.addTriangle(centre, a, b);
        if (fringe) {
            list.addTriangle(a, a + 1, b + 1);
            list.addTriangle(a, b + 1, b);
        }
    }
}

}  // namespace

void strokePolyline(DrawList& list, std::span<const Vec2> points, float width, const Paint& paint, LineCap cap,
                    bool closed) {
    if (points.size() < 2 || width <= 0.0f) return;
    DrawList::Scratch& s = list.scratch();
    const Transform2D& t = list.transform();
    s.points.clear();
    s.sourcePoints.clear();
    for (const Vec2 p : points) {
        const Vec2 q = t.apply(p);
        if (!s.points.empty() && (q - s.points.back()).lengthSquared() < 1e-8f) continue;
        s.points.push_back(q);
        s.sourcePoints.push_back(p);
    }
    if (closed) {
        while (s.points.size() > 2 && (s.points.front() - s.points.back()).lengthSquared() < 1e-8f) {
            s.points.pop_back();
            s.sourcePoints.pop_back();
        }
    }
    const std::size_t n = s.points.size();
    if (n < 2 || (closed && n < 3)) return;

    const StrokeProfile profile = strokeProfile(width * t.averageScale(), list.featherWidth());
    const float lineWidth = std::max(1.0f, width * t.averageScale());
    const float alpha = profile.alpha;
    const float halfCore = profile.halfCore;
    const float halfOuter = profile.halfOuter;
    const bool fringe = profile.fringe;

    if (!closed && cap == LineCap::Square) {
        const float ext = lineWidth * 0.5f;
        s.points.front() = s.points.front() - (s.points[1] - s.points[0]).normalized() * ext;
        s.points.back() = s.points.back() + (s.points[n - 1] - s.points[n - 2]).normalized() * ext;
    }

    // Per-point mitred normals.
    const std::size_t segments = closed ? n : n - 1;
    s.normals.resize(n);
    auto segmentNormal = [&](std::size_t i) {
        const Vec2 d = (s.points[(i + 1) % n] - s.points[i]).normalized();
        return Vec2{-d.y, d.x};
    };
    for (std::size_t i = 0; i < n; ++i) {
        Vec2 m;
        if (!closed && i == 0) m = segmentNormal(0);
        else if (!closed && i == n - 1) m = segmentNormal(n - 2);
        else {
            m = (segmentNormal((i + n - 1) % n) + segmentNormal(i)) * 0.5f;
            const float len2 = m.lengthSquared();
            if (len2 > 1e-6f) m *= std::min(1.0f / len2, kMiterLimit * kMiterLimit);
        }
        s.normals[i] = m;
    }

    const auto base = static_cast<std::uint32_t>(list.vertices().size());
    // A line with no opaque core: one vertex on the centre line stands for both core edges.
    const bool coreless = profile.coreless;
    const std::uint32_t stride = coreless ? 3 : fringe ? 4 : 2;
    for (std::size_t i = 0; i < n; ++i) {
        Color c = paint.at(s.sourcePoints[i]);
        c.a *= alpha;
        const Vec2 uv = paint.uvAt(s.sourcePoints[i]);
        const Vec2 p = s.points[i], m = s.normals[i];
        if (coreless) {
            list.addVertex(p + m * halfOuter, c.withAlpha(0.0f), uv);
            list.addVertex(p, c, uv);
            list.addVertex(p - m * halfOuter, c.withAlpha(0.0f), uv);
        } else if (fringe) {
            list.addVertex(p + m * halfOuter, c.withAlpha(0.0f), uv);
            list.addVertex(p + m * halfCore, c, uv);
            list.addVertex(p - m * halfCore, c, uv);
            list.addVertex(p - m * halfOuter, c.withAlpha(0.0f), uv);
        } else {
            list.addVertex(p + m * halfCore, c, uv);
            list.addVertex(p - m * halfCore, c, uv);
        }
    }
    for (std::size_t i = 0; i < segments; ++i) {
        const std::uint32_t a = base + static_cast<std::uint32_t>(i) * stride;
        const std::uint32_t b = base + static_cast<std::uint32_t>((i + 1) % n) * stride;
        for (std::uint32_t k = 0; k + 1 < stride; ++k) {
            list.addTriangle(a + k, a + k + 1, b + k + 1);
            list.addTriangle(a + k, b + k + 1, b + k);
        }
    }

    if (!closed && cap == LineCap::Round) {
        Color first = paint.at(s.sourcePoints.front()), last = paint.at(s.sourcePoints.back());
        first.a *= alpha;
        last.a *= alpha;
        roundCap(list, s.points.front(), (s.points[0] - s.points[1]).normalized(), halfCore, halfOuter, first,
                 paint.uvAt(s.sourcePoints.front()));
        roundCap(list, s.points.back(), (s.points[n - 1] - s.points[n - 2]).normalized(), halfCore, halfOuter, last,
                 paint.uvAt(s.sourcePoints.back()));
    }
}

void strokeLine(DrawList& list, Vec2 a, Vec2 b, float width, const Paint& paint, LineCap cap) {
    const Vec2 pts[2] = {a, b};
    strokePolyline(list, pts, width, paint, cap, false);
}

void strokeRect(DrawList& list, const Rect& rect, float width, const Paint& paint) {
    const Vec2 corners[4] = {{rect.left(), rect.bottom()},
                             {rect.right(), rect.bottom()},
                             {rect.right(), rect.top()},
                             {rect.left(), rect.top()}};
    strokePolyline(list, corners, width, paint, LineCap::Butt, true);
}

void strokeRoundedRect(DrawList& list, const Rect& rect, float cornerRadius, float width, const Paint& paint) {
    std::vector<Vec2>& pts = list.scratch().input;
    pts.clear();
    const float r = std::clamp(cornerRadius, 0.0f, std::min(rect.width, rect.height) * 0.5f);
    appendRoundedRectPoints(pts, rect, cornerRadius, segmentsFor(r * maxAxisScale(list.transform()), 90.0f));
    strokePolyline(list, pts, width, paint, LineCap::Butt, true);
}

void strokeCircle(DrawList& list, Vec2 center, float radius, float width, const Paint& paint) {
    std::vector<Vec2>& pts = list.scratch().input;
    pts.clear();
    appendEllipsePoints(pts, center, {radius, radius}, 0.0f, 360.0f,
                        segmentsFor(radius * maxAxisScale(list.transform()), 360.0f));
    strokePolyline(list, pts, width, paint, LineCap::Butt, true);
}

void drawImage(DrawList& list, TextureId texture, const Rect& rect, Color tint, const Rect& uv) {
    const TextureId previous = list.state().texture;
    list.setTexture(texture);
    Paint paint(tint);
    paint.mapping = TextureMapping{rect, uv};
    fillRect(list, rect, paint);
    list.setTexture(previous);
}

}  // namespace platform
