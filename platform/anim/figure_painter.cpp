#include "platform/anim/figure_painter.h"

#include "platform/render/tessellate.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

Transform2D inverse(const Transform2D& m) {
    const float det = m.determinant();
    if (det == 0.0f) return {};
    const float inv = 1.0f / det;
    Transform2D r{m.d * inv, -m.b * inv, -m.c * inv, m.a * inv, 0, 0};
    const Vec2 t = r.applyVector({m.tx, m.ty});
    r.tx = -t.x;
    r.ty = -t.y;
    return r;
}

// The shape's points in the slot bone's space (some may ride on other bones).
void resolvePoints(const FigureShape& shape, const Skeleton& skeleton, int slotBone, std::vector<Vec2>& out) {
    out.clear();
    if (!shape.pointsOnOtherBones) {
        for (const ShapePoint& p : shape.points) out.push_back(p.position);
        return;
    }
    const Transform2D toSlot = inverse(skeleton.boneWorld(slotBone));
    for (const ShapePoint& p : shape.points) {
        if (p.bone < 0 || p.bone == slotBone) {
            out.push_back(p.position);
        } else {
            out.push_back(toSlot.apply(skeleton.boneWorld(p.bone).apply(p.position)));
        }
    }
}

void drawShape(DrawList& list, const FigureShape& shape, const Skeleton& skeleton, int slotBone, Color tint,
               std::vector<Vec2>& points) {
    const Paint paint = shape.paint.tinted(tint);
    const Color outline = shape.outlineColor * tint;
    // Outlines trace their fill's edge exactly; an opaque one hides it, fringe and all.
    const bool edgeHidden = shape.kind != FigureShapeKind::Line && outlineHidesFillEdge(list, shape.outlineWidth, outline);
    switch (shape.kind) {
        case FigureShapeKind::Polygon:
            resolvePoints(shape, skeleton, slotBone, points);
            {
                const FillFringeOff noFringe(list, edgeHidden);
                fillPolygon(list, points, paint);
            }
            if (shape.outlineWidth > 0.0f) strokePolyline(list, points, shape.outlineWidth, Paint(outline), LineCap::Butt, true);
            break;
        case FigureShapeKind::Line:
            resolvePoints(shape, skeleton, slotBone, points);
            strokePolyline(list, points, shape.lineWidth, paint, shape.cap, shape.closed);
            break;
        case FigureShapeKind::Circle:
            {
                const FillFringeOff noFringe(list, edgeHidden);
                fillCircle(list, shape.centre, shape.size.x, paint);
            }
            if (shape.outlineWidth > 0.0f) strokeCircle(list, shape.centre, shape.size.x, shape.outlineWidth, Paint(outline));
            break;
        case FigureShapeKind::Ellipse:
        case FigureShapeKind::Box: {
            // Rotated shapes: draw them centred in their own frame.
            const Transform2D saved = list.transform();
            const bool turned = shape.rotation != 0.0f;
            Vec2 centre = shape.centre;
            if (turned) {
                list.setTransform(saved * Transform2D::translation(shape.centre) * Transform2D::rotation(shape.rotation));
                centre = {};
            }
            if (shape.kind == FigureShapeKind::Ellipse) {
                {
                    const FillFringeOff noFringe(list, edgeHidden);
                    fillEllipse(list, centre, shape.size, paint);
                }
                if (shape.outlineWidth > 0.0f) {
                    points.clear();
                    appendEllipsePoints(points, centre, shape.size, 0.0f, 360.0f,
                                        curveSegments(list, std::max(shape.size.x, shape.size.y), 360.0f));
                    strokePolyline(list, points, shape.outlineWidth, Paint(outline), LineCap::Butt, true);
                }
            } else {
                const Rect rect{centre.x - shape.size.x * 0.5f, centre.y - shape.size.y * 0.5f, shape.size.x, shape.size.y};
                const float radius = std::min(shape.cornerRadius, std::min(shape.size.x, shape.size.y) * 0.5f);
                if (radius > 0.0f) {
                    {
                        const FillFringeOff noFringe(list, edgeHidden);
                        fillRoundedRect(list, rect, radius, paint);
                    }
                    if (shape.outlineWidth > 0.0f) strokeRoundedRect(list, rect, radius, shape.outlineWidth, Paint(outline));
                } else {
                    {
                        const FillFringeOff noFringe(list, edgeHidden);
                        fillRect(list, rect, paint);
                    }
                    if (shape.outlineWidth > 0.0f) strokeRect(list, rect, shape.outlineWidth, Paint(outline));
                }
            }
            if (turned) list.setTransform(saved);
            break;
        }
    }
}


// Meshes are kept per scale step of a quarter octave: edges stay within a fifth
// of a device pixel of exact, and a figure that grows a little is not re-cut.
int scaleStep(float scale) { return static_cast<int>(std::lround(std::log2(std::max(scale, 1e-6f)) * 4.0f)); }
float stepScale(int step) { return std::exp2(static_cast<float>(step) / 4.0f); }

}  // namespace

void FigurePainter::paint(DrawList& list, const Skeleton& skeleton, Color tint) {
    // Meshes are keyed by shape; holding the figure's data keeps those keys from
    // ever naming the shapes of another figure.
    if (caching_ && skeleton.sharedData() != cachedFor_) {
        meshes_.clear();
        cachedFor_ = skeleton.sharedData();
    }
    const Transform2D base = list.transform();
    for (std::size_t i = 0; i < skeleton.slotCount(); ++i) {
        const int slot = static_cast<int>(i);
        const Attachment* attachment = skeleton.slotAttachment(slot);
        if (!attachment) continue;
        const Color color = skeleton.slotColor(slot) * tint;
        if (color.a <= 0.0f) continue;
        const int bone = skeleton.data().slots[i].bone;
        const Transform2D toScreen = base * skeleton.boneWorld(bone);
        for (const FigureShape& shape : attachment->shapes) {
            if (!caching_ || shape.pointsOnOtherBones) {
                list.setTransform(toScreen);
                drawShape(list, shape, skeleton, bone, color, points_);
            } else {
                paintCached(list, shape, skeleton, bone, toScreen, color);
            }
        }
    }
    list.setTransform(base);
}

const FigurePainter::Mesh& FigurePainter::mesh(const DrawList& list, const FigureShape& shape, const Skeleton& skeleton,
                                               int bone, float scale) {
    const int step = scaleStep(scale);
    Mesh& m = meshes_[&shape];
    if (m.built && m.step == step && m.feather == list.featherWidth()) return m;
    // Cut the shape once at this scale in a list of its own, then keep it in bone space.
    const float s = stepScale(step);
    cutter_.clear();
    cutter_.setFeatherWidth(list.featherWidth());
    cutter_.setTransform(Transform2D::scaling({s, s}));
    drawShape(cutter_, shape, skeleton, bone, Color::white(), points_);
    m.vertices.assign(cutter_.vertices().begin(), cutter_.vertices().end());
    for (DrawVertex& v : m.vertices) v.position = v.position / s;
    m.indices.assign(cutter_.indices().begin(), cutter_.indices().end());
    m.step = step;
    m.feather = list.featherWidth();
    m.built = true;
    return m;
}

void FigurePainter::paintCached(DrawList& list, const FigureShape& shape, const Skeleton& skeleton, int bone,
                                const Transform2D& toScreen, Color color) {
    const Mesh& m = mesh(list, shape, skeleton, bone, toScreen.averageScale());
    if (m.indices.empty()) return;
    vertices_.resize(m.vertices.size());
    for (std::size_t v = 0; v < m.vertices.size(); ++v) {
        vertices_[v] = {toScreen.apply(m.vertices[v].position), m.vertices[v].color * color, m.vertices[v].uv};
    }
    const std::uint32_t first = list.addVertices(vertices_);
    indices_.resize(m.indices.size());
    for (std::size_t k = 0; k < m.indices.size(); ++k) indices_[k] = m.indices[k] + first;
    list.addIndices(indices_);
}

}  // namespace platform
