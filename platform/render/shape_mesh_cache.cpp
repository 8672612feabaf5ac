#include "platform/render/shape_mesh_cache.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Shapes this much larger or smaller on screen than when they were cut are cut again.
constexpr float kScaleTolerance = 0.05f;

Transform2D inverseLinear(const Transform2D& m) {
    const float det = m.determinant();
    if (det == 0.0f) return {};
    const float inv = 1.0f / det;
    return {m.d * inv, -m.b * inv, -m.c * inv, m.a * inv, 0, 0};
}

// The linear part of `m` without its rotation: m = R * K with K upper triangular.
// Cutting in K's space gives the fringes and curve segments of the screen; R and
// the translation are applied to the cut vertices each frame.
bool cutSpaceOf(const Transform2D& m, Transform2D& k) {
    const float first = std::sqrt(m.a * m.a + m.b * m.b);
    if (first < 1e-6f || std::fabs(m.determinant()) < 1e-9f) return false;
    k = {first, 0.0f, (m.a * m.c + m.b * m.d) / first, m.determinant() / first, 0.0f, 0.0f};
    return true;
}

}  // namespace

Rect meshBounds(std::span<const DrawVertex> vertices) {
    if (vertices.empty()) return {};
    Vec2 lo = vertices.front().position, hi = lo;
    for (const DrawVertex& v : vertices) {
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool meshOffScreen(const Rect& box, const Transform2D& t, const Rect* visibleArea) {
    if (!visibleArea || visibleArea->width <= 0.0f || visibleArea->height <= 0.0f) return false;
    const Rect& visible = *visibleArea;
    const Vec2 corners[4] = {t.apply({box.left(), box.bottom()}), t.apply({box.right(), box.bottom()}),
                             t.apply({box.right(), box.top()}), t.apply({box.left(), box.top()})};
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const Vec2 c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return maxX < visible.left() || minX > visible.right() || maxY < visible.bottom() || minY > visible.top();
}

Transform2D ShapeMeshCache::placement(const Transform2D& toScreen) const {
    Transform2D place = toScreen * fromCut_;
    place.tx = toScreen.tx;
    place.ty = toScreen.ty;
    return place;
}

bool ShapeMeshCache::fits(std::span<const VectorShape> shapes, const Transform2D& cutSpace, float feather,
                          bool opaque) const {
    if (!built_ || feather != feather_ || opaque != opaque_) return false;
    const float size = std::max(std::fabs(cutSpace_.a), std::fabs(cutSpace_.d));
    const float drift = std::max({std::fabs(cutSpace.a - cutSpace_.a), std::fabs(cutSpace.c - cutSpace_.c),
                                  std::fabs(cutSpace.d - cutSpace_.d)});
    if (drift > kScaleTolerance * size) return false;
    return std::equal(shapes.begin(), shapes.end(), shapes_.begin(), shapes_.end());
}

void ShapeMeshCache::paint(DrawList& list, std::span<const VectorShape> shapes, Color tint, const Rect* visible) {
    if (shapes.empty() || tint.a <= 0.0f) return;
    const Transform2D toScreen = list.transform();
    Transform2D cutSpace;
    if (!cutSpaceOf(toScreen, cutSpace)) return;  // flattened to a line or a point: nothing shows
    // An outline hides its fill's fringe only while it is opaque, so a fading
    // shape is cut once more for its translucent frames.
    const bool opaque = tint.a >= 0.999f;
    if (fits(shapes, cutSpace, list.featherWidth(), opaque)) {
        const Transform2D place = placement(toScreen);
        if (meshOffScreen(bounds_, place, visible)) return;
        list.addMesh(vertices_, indices_, place, tint);
        return;
    }

    // Cut straight into the list in cut space, keep a copy (untinted), then put
    // the new vertices where they belong. A translucent cut is made at half
    // alpha and undone on the copy, to within one step of the 8-bit alpha.
    ++cuts_;
    list.settlePlacements();  // the list may still have to place the mesh this cut replaces
    const auto firstVertex = static_cast<std::uint32_t>(list.vertices().size());
    const std::size_t firstIndex = list.indices().size();
    list.setTransform(cutSpace);
    constexpr float kTranslucentCut = 0.5f;
    const Color cutTint = opaque ? Color::white() : Color(1.0f, 1.0f, 1.0f, kTranslucentCut);
    for (const VectorShape& shape : shapes) drawVectorShape(list, shape, cutTint);
    list.setTransform(toScreen);

    const std::span<DrawVertex> vertices = list.mutableVertices();
    vertices_.assign(vertices.begin() + firstVertex, vertices.end());
    if (!opaque) {
        for (DrawVertex& v : vertices_) {
            v.color.a = PackedColor::channel(static_cast<float>(v.color.a) / (255.0f * kTranslucentCut));
        }
    }
    list.indicesSince(firstIndex, firstVertex, indices_);
    shapes_.assign(shapes.begin(), shapes.end());
    cutSpace_ = cutSpace;
    fromCut_ = inverseLinear(cutSpace);
    bounds_ = meshBounds(vertices_);
    feather_ = list.featherWidth();
    opaque_ = opaque;
    built_ = true;

    const Transform2D place = placement(toScreen);
    const PackedTint packedTint(tint);
    for (std::size_t k = 0; k < vertices_.size(); ++k) {
        const DrawVertex& v = vertices_[k];
        vertices[firstVertex + k] = {place.apply(v.position), packedTint(v.color), v.uv};
    }
}

}  // namespace platform
