#include "platform/anim/figure_painter.h"

#include "platform/render/shape_mesh_cache.h"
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
    if (shape.kind == FigureShapeKind::Line) {
        resolvePoints(shape, skeleton, slotBone, points);
        strokePolyline(list, points, shape.lineWidth, paint, shape.cap, shape.closed);
        return;
    }
    // Rotated shapes: drawn centred in their own frame.
    const Transform2D saved = list.transform();
    const bool turned =
        (shape.kind == FigureShapeKind::Ellipse || shape.kind == FigureShapeKind::Box) && shape.rotation != 0.0f;
    Vec2 centre = shape.centre;
    if (turned) {
        list.setTransform(saved * Transform2D::translation(shape.centre) * Transform2D::rotation(shape.rotation));
        centre = {};
    }
    // The outline traces the fill's edge exactly: both are cut from these points.
    points.clear();
    switch (shape.kind) {
        case FigureShapeKind::Polygon: resolvePoints(shape, skeleton, slotBone, points); break;
        case FigureShapeKind::Circle:
            appendEllipsePoints(points, centre, {shape.size.x, shape.size.x}, 0.0f, 360.0f,
                                curveSegments(list, shape.size.x, 360.0f));
            break;
        case FigureShapeKind::Ellipse:
            appendEllipsePoints(points, centre, shape.size, 0.0f, 360.0f,
                                curveSegments(list, std::max(shape.size.x, shape.size.y), 360.0f));
            break;
        case FigureShapeKind::Box: {
            const Rect rect{centre.x - shape.size.x * 0.5f, centre.y - shape.size.y * 0.5f, shape.size.x, shape.size.y};
            const float radius = std::clamp(shape.cornerRadius, 0.0f, std::min(shape.size.x, shape.size.y) * 0.5f);
            appendRoundedRectPoints(points, rect, radius, radius > 0.0f ? curveSegments(list, radius, 90.0f) : 0);
            break;
        }
        case FigureShapeKind::Line: break;
    }
    fillOutlined(list, points, paint, shape.outlineWidth, shape.outlineColor * tint);
    if (turned) list.setTransform(saved);
}


// Meshes are kept per scale step of a quarter octave: a cut drawn up to an eighth of
// an octave off its step keeps its curves within about a quarter of a device pixel
// and its fringes within a tenth of their width, and a figure that grows a little
// is not re-cut.
int scaleStep(float scale) { return static_cast<int>(std::lround(std::log2(std::max(scale, 1e-6f)) * 4.0f)); }
float stepScale(int step) { return std::exp2(static_cast<float>(step) / 4.0f); }

}  // namespace

void FigurePainter::shareMeshes(FigureMeshCache& cache) {
    if (shared_ == &cache) return;
    shared_ = &cache;
    own_.reset();
    figure_.reset();  // the slots' meshes lived in the other cache
    slots_.clear();
}

FigureMeshCache& FigurePainter::cache() {
    if (shared_) return *shared_;
    if (!own_) own_ = std::make_unique<FigureMeshCache>();
    return *own_;
}

void FigurePainter::paint(DrawList& list, const Skeleton& skeleton, Color tint, const Rect* visible) {
    if (caching_ && skeleton.sharedData() != figure_) {
        figure_ = skeleton.sharedData();
        cache().hold(figure_);
        slots_.assign(skeleton.slotCount(), {});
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
        FigureMeshCache::AttachmentMeshes* meshes = nullptr;
        if (caching_) {
            SlotMeshes& kept = slots_[i];
            if (kept.attachment != attachment) kept = {attachment, &cache().meshesOf(*attachment)};
            meshes = kept.meshes;
        }
        for (std::size_t k = 0; k < attachment->shapes.size();) {
            const FigureShape& shape = attachment->shapes[k];
            if (!meshes || shape.pointsOnOtherBones) {
                list.setTransform(toScreen);
                drawShape(list, shape, skeleton, bone, color, points_);
                list.setTransform(base);
                ++k;
            } else {
                k += paintRun(list, *attachment, *meshes, k, skeleton, bone, toScreen, color, visible);
            }
        }
    }
    list.setTransform(base);
}

std::size_t FigurePainter::paintRun(DrawList& list, const Attachment& attachment, FigureMeshCache::AttachmentMeshes& meshes,
                                    std::size_t first, const Skeleton& skeleton, int bone, const Transform2D& toScreen,
                                    Color color, const Rect* visible) {
    // A figure's bones mostly share one scale: its step is worked out once, not per run.
    const float scale = toScreen.averageScale();
    if (scale != stepOf_.scale) stepOf_ = {scale, scaleStep(scale), stepScale(scaleStep(scale))};
    const int step = stepOf_.step;
    const float s = stepOf_.stepScale;
    const Transform2D place = toScreen * Transform2D::scaling({1.0f / s, 1.0f / s});
    FigureMeshCache& kept = cache();
    FigureMeshCache::RunCuts& cuts = meshes.runs[first];
    if (const FigureMeshCache::Mesh* m = kept.find(cuts, step, list.featherWidth())) {
        if (!meshOffScreen(m->bounds, place, visible)) list.addMesh(m->vertices, m->indices, place, color);
        return m->shapeCount;
    }
    // Cut the run at this scale straight into the list, keep a copy, then put the
    // new vertices where they belong.
    // The cut may take the place of a mesh the list has still to place.
    list.settlePlacements();
    FigureMeshCache::Mesh& m = kept.slotForNewCut(cuts);
    kept.countCut();
    const Transform2D saved = list.transform();
    const auto firstVertex = static_cast<std::uint32_t>(list.vertices().size());
    const std::size_t firstIndex = list.indices().size();
    list.setTransform(Transform2D::scaling({s, s}));
    std::size_t end = first;
    while (end < attachment.shapes.size() && !attachment.shapes[end].pointsOnOtherBones) {
        drawShape(list, attachment.shapes[end], skeleton, bone, Color::white(), points_);
        ++end;
    }
    list.setTransform(saved);
    const std::span<DrawVertex> vertices = list.mutableVertices();
    m.vertices.assign(vertices.begin() + firstVertex, vertices.end());
    list.indicesSince(firstIndex, firstVertex, m.indices);
    m.bounds = meshBounds(m.vertices);
    m.shapeCount = end - first;
    m.step = step;
    m.feather = list.featherWidth();
    m.built = true;
    const PackedTint tint(color);
    for (std::size_t k = 0; k < m.vertices.size(); ++k) {
        const DrawVertex& v = m.vertices[k];
        vertices[firstVertex + k] = {place.apply(v.position), tint(v.color), v.uv};
    }
    return m.shapeCount;
}

}  // namespace platform
