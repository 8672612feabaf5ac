#include "platform/anim/skeleton_renderer.h"

#include "platform/core/game_object.h"
#include "platform/render/tessellate.h"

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
    switch (shape.kind) {
        case FigureShapeKind::Polygon:
            resolvePoints(shape, skeleton, slotBone, points);
            fillPolygon(list, points, paint);
            if (shape.outlineWidth > 0.0f) strokePolyline(list, points, shape.outlineWidth, Paint(outline), LineCap::Butt, true);
            break;
        case FigureShapeKind::Line:
            resolvePoints(shape, skeleton, slotBone, points);
            strokePolyline(list, points, shape.lineWidth, paint, shape.cap, shape.closed);
            break;
        case FigureShapeKind::Circle:
            fillCircle(list, shape.centre, shape.size.x, paint);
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
                fillEllipse(list, centre, shape.size, paint);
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
                    fillRoundedRect(list, rect, radius, paint);
                    if (shape.outlineWidth > 0.0f) strokeRoundedRect(list, rect, radius, shape.outlineWidth, Paint(outline));
                } else {
                    fillRect(list, rect, paint);
                    if (shape.outlineWidth > 0.0f) strokeRect(list, rect, shape.outlineWidth, Paint(outline));
                }
            }
            if (turned) list.setTransform(saved);
            break;
        }
    }
}

}  // namespace

void drawSkeleton(DrawList& list, const Skeleton& skeleton, Color tint) {
    std::vector<Vec2> scratch;
    drawSkeleton(list, skeleton, tint, scratch);
}

void drawSkeleton(DrawList& list, const Skeleton& skeleton, Color tint, std::vector<Vec2>& local) {
    const Transform2D base = list.transform();
    for (std::size_t i = 0; i < skeleton.slotCount(); ++i) {
        const int slot = static_cast<int>(i);
        const Attachment* attachment = skeleton.slotAttachment(slot);
        if (!attachment) continue;
        const Color color = skeleton.slotColor(slot) * tint;
        if (color.a <= 0.0f) continue;
        const int bone = skeleton.data().slots[i].bone;
        list.setTransform(base * skeleton.boneWorld(bone));
        for (const FigureShape& shape : attachment->shapes) drawShape(list, shape, skeleton, bone, color, local);
    }
    list.setTransform(base);
}

void SkeletonRenderer::awake() {
    if (!animation_) animation_ = gameObject().getComponent<SkeletonAnimation>();
}

void SkeletonRenderer::draw(DrawList& list, const RenderView&) {
    if (!animation_) return;
    drawSkeleton(list, animation_->posedSkeleton(), color(), scratch_);
}

}  // namespace platform
