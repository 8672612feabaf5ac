/*
 * Turns an outline into counter-clockwise convex pieces, packed into one point list with a
 * parallel list of sizes. The ring is first stripped of near-duplicate neighbours, dropped if it
 * has too few points or too little area, and turned counter-clockwise, because the convexity test
 * and the ear clipping both read the sign of cross. It then takes one of three routes: ear
 * clipping if concave, the whole ring if it fits, otherwise a fan.
 */
#include "platform/physics/polygon_decomposition.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
constexpr float kMinArea = 1e-6f;

float cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Shoelace sum, positive for counter-clockwise order: the square (0,0), (1,0), (1,1), (0,1) sums
// to 2 and gives 1.
float signedArea(const std::vector<Vec2>& p) {
    float twice = 0.0f;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vec2 a = p[i];
        const Vec2 b = p[(i + 1) % p.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice * 0.5f;
}

bool isConvexCounterClockwise(const std::vector<Vec2>& p) {
    // A zero turn passes, so collinear points along an edge do not force triangulation.
    for (std::size_t i = 0; i < p.size(); ++i) {
        if (cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) < 0.0f) return false;
    }
    return true;
}

// Needs a counter-clockwise triangle; a point on an edge counts as inside and so blocks the ear.
bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross(a, b, p) >= 0.0f && cross(b, c, p) >= 0.0f && cross(c, a, p) >= 0.0f;
}

void addPiece(std::vector<Vec2>& points, std::vector<int>& sizes, std::initializer_list<Vec2> piece) {
    points.insert(points.end(), piece);
    sizes.push_back(static_cast<int>(piece.size()));
}

// Ear clipping of a counter-clockwise simple polygon into triangles.
void triangulate(std::vector<Vec2> ring, std::vector<Vec2>& points, std::vector<int>& sizes) {
    std::size_t guard = ring.size() * ring.size();
    while (ring.size() > 3 && guard-- > 0) {
        bool clipped = false;
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const std::size_t prev = (i + ring.size() - 1) % ring.size();
            const std::size_t next = (i + 1) % ring.size();
            const Vec2 a = ring[prev], b = ring[i], c = ring[next];
            if (cross(a, b, c) <= 0.0f) continue;  // reflex or flat corner: not an ear
            bool blocked = false;
            for (std::size_t j = 0; j < ring.size() && !blocked; ++j) {
                if (j == prev || j == i || j == next) continue;
                blocked = insideTriangle(ring[j], a, b, c);
            }
            if (blocked) continue;
            // A sliver still leaves the ring but is not emitted as a piece.
            if (std::fabs(cross(a, b, c)) * 0.5f > kMinArea) addPiece(points, sizes, {a, b, c});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            // The erase shifts the indices, so the scan starts again on the shorter ring.
            break;
        }
        if (!clipped) break;  // self-intersecting outline: keep what was found
    }
    if (ring.size() == 3 && std::fabs(cross(ring[0], ring[1], ring[2])) * 0.5f > kMinArea) {
        addPiece(points, sizes, {ring[0], ring[1], ring[2]});
    }
}
}  // namespace

void decomposeIntoConvexPieces(const std::vector<Vec2>& outline, std::vector<Vec2>& points, std::vector<int>& sizes) {
    points.clear();
    sizes.clear();
    std::vector<Vec2> ring;
    ring.reserve(outline.size());
    for (Vec2 p : outline) {
        // Measured from the last point kept, not the previous input point; the loop below does the
        // same across the closing seam.
        if (ring.empty() || Vec2::distance(ring.back(), p) > 1e-5f) ring.push_back(p);
    }
    while (ring.size() > 1 && Vec2::distance(ring.front(), ring.back()) <= 1e-5f) ring.pop_back();
    if (ring.size() < 3) return;
    const float area = signedArea(ring);
    if (std::fabs(area) <= kMinArea) return;
    if (area < 0.0f) std::reverse(ring.begin(), ring.end());

    if (!isConvexCounterClockwise(ring)) {
        triangulate(std::move(ring), points, sizes);
        return;
    }
    if (ring.size() <= static_cast<std::size_t>(kMaxConvexPiecePoints)) {
        points = ring;
        sizes.push_back(static_cast<int>(ring.size()));
        return;
    }
    // A large convex outline: fans from the first point, each sharing an edge with the next.
    const std::size_t step = kMaxConvexPiecePoints - 2;
    // With a step of 6, ten points give ring[0] with 1 to 7 (8 points), then ring[0] with 7 to 9
    // (4 points); repeating point 7 leaves no gap.
    for (std::size_t start = 1; start + 1 < ring.size(); start += step) {
        const std::size_t end = std::min(start + step, ring.size() - 1);
        points.push_back(ring[0]);
        for (std::size_t i = start; i <= end; ++i) points.push_back(ring[i]);
        sizes.push_back(static_cast<int>(end - start + 2));
    }
}

}  // namespace platform
