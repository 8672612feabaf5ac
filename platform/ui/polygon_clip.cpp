/*
 * Cuts a polygon outline down to a pie-shaped sector of a box. clipToSector() builds wedges with
 * sectorPolygon() and relies on clipToConvex(), which trims one polygon by each edge of another in
 * turn. A convex outline trims the whole wedge, while a concave one is trimmed by narrower wedges
 * and may come back in several pieces. The trimming polygon must wind counter-clockwise, since the
 * left of each edge counts as inside.
 */
#include "platform/ui/polygon_clip.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

namespace {

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

// Positive for counter-clockwise points with y up: the unit square sums to 2 and gives 1. An empty
// polygon gives 0.
float signedArea(const std::vector<Vec2>& polygon) {
    float twice = 0.0f;
    for (std::size_t i = 0, n = polygon.size(); i < n; ++i) twice += cross(polygon[i], polygon[(i + 1) % n]);
    return twice * 0.5f;
}

void makeCounterClockwise(std::vector<Vec2>& polygon) {
    if (signedArea(polygon) < 0.0f) std::reverse(polygon.begin(), polygon.end());
}

bool isConvex(const std::vector<Vec2>& polygon) {
    const std::size_t n = polygon.size();
    if (n < 4) return n == 3;
    int sign = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % n], c = polygon[(i + 2) % n];
        const float turn = cross(b - a, c - b);
        // Nearly straight corners have no reliable sign, so they count neither for nor against.
        if (std::fabs(turn) < 1e-6f) continue;
        const int s = turn > 0.0f ? 1 : -1;
        if (sign != 0 && s != sign) return false;
        sign = s;
    }
    return true;
}

std::vector<Vec2> clipToConvex(const std::vector<Vec2>& subject, const std::vector<Vec2>& window) {
    std::vector<Vec2> output = subject;
    std::vector<Vec2> input;
    for (std::size_t e = 0, m = window.size(); e < m && !output.empty(); ++e) {
        const Vec2 a = window[e], b = window[(e + 1) % m];
        const Vec2 edge = b - a;
        auto inside = [&](Vec2 p) { return cross(edge, p - a) >= 0.0f; };
        auto crossing = [&](Vec2 p, Vec2 q) {
            const float dp = cross(edge, p - a), dq = cross(edge, q - a);
            // p and q lie on opposite sides, one distance at least 0 and the other below, so the
            // divisor is not zero; distances 3 and -1 give t = 0.75.
            const float t = dp / (dp - dq);
            return p + (q - p) * t;
        };
        input.swap(output);
        output.clear();
        for (std::size_t i = 0, n = input.size(); i < n; ++i) {
            const Vec2 p = input[i], q = input[(i + 1) % n];
            const bool pin = inside(p), qin = inside(q);
            if (pin) output.push_back(p);
            if (pin != qin) output.push_back(crossing(p, q));
        }
    }
    return output;
}

std::vector<Vec2> sectorPolygon(const Rect& box, float startDegrees, float sweepDegrees) {
    const Vec2 c = box.center();
    // Far enough that the chords between arc points stay outside the box.
    const float reach = std::max(box.width, box.height) * 2.0f + 1.0f;
    // At most 10 degrees per step: a sweep of 95 gives 10 steps of 9.5.
    const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(sweepDegrees) / 10.0f)));
    std::vector<Vec2> points{c};
    for (int i = 0; i <= steps; ++i) {
        const float a = (startDegrees + sweepDegrees * static_cast<float>(i) / static_cast<float>(steps)) * kDegToRad;
        points.push_back(c + Vec2{std::cos(a), std::sin(a)} * reach);
    }
    // A negative sweep yields clockwise points, so the winding is settled before the wedge serves
    // as a window.
    makeCounterClockwise(points);
    return points;
}

std::vector<std::vector<Vec2>> clipToSector(const std::vector<Vec2>& outline, const Rect& box, float startDegrees,
                                            float sweepDegrees) {
    std::vector<std::vector<Vec2>> pieces;
    if (outline.size() < 3 || sweepDegrees == 0.0f) return pieces;
    if (isConvex(outline)) {
        // The wedge is star-shaped about the centre, so one pass against the convex
        // outline gives the whole answer in one piece (no seams).
        pieces.push_back(clipToConvex(sectorPolygon(box, startDegrees, sweepDegrees), outline));
        return pieces;
    }
    // A concave outline is cut by convex slices of the wedge instead.
    const int slices = std::max(1, static_cast<int>(std::ceil(std::fabs(sweepDegrees) / 90.0f)));
    // Slices of at most 90 degrees stay convex, as a clip window must; 200 degrees becomes 3
    // slices of about 66.7, and a negative sweep keeps its sign in step.
    const float step = sweepDegrees / static_cast<float>(slices);
    for (int i = 0; i < slices; ++i) {
        auto piece = clipToConvex(outline, sectorPolygon(box, startDegrees + step * static_cast<float>(i), step));
        if (piece.size() >= 3) pieces.push_back(std::move(piece));
    }
    return pieces;
}

}  // namespace platform::ui
