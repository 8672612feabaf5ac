#include "content/campaign/scenery_backdrops.h"

#include "content/campaign/scenery_placement.h"

#include <algorithm>
#include <cmath>

namespace content {

using namespace platform;

namespace {

using Shapes = std::vector<VectorShape>;

constexpr float kStep = 0.5f;    // world units between the points of a rolling outline
constexpr std::uint32_t kPeakStream = 0x300;  // the mountains' own numbers, the same in every level

Paint gradient(const BackdropLook& look, float groundTop) {
    return Paint::linear({0, groundTop + look.base + look.height * 1.2f}, look.top, {0, groundTop}, look.bottom);
}

constexpr float kChunk = 6.0f;    // world units of outline per polygon

// A silhouette's gradient as it is seen when the silhouette stops at `bottom` rather than at
// its full depth. Colours are blended across each polygon's corners, and at full depth the
// lower corners, under the ground line, take the gradient's bottom colour: what shows is the
// blend from a crest down to that colour at the full depth. Restated as the straight line from
// there through the colour at the layer's middle height, the corners at `bottom` take the
// colour the full silhouette showed there under a crest of middle height.
Paint cutShort(const Paint& fill, const BackdropLook& b, float g, float bottom) {
    const float deepest = g - kBackdropSink;
    if (bottom <= deepest + 0.001f) return fill;
    const float middle = g + b.base, top = g + b.base + b.height * 1.2f;
    const Color low = fill.at({0, deepest}), mid = fill.at({0, middle});
    const float k = (top - deepest) / (middle - deepest);
    const auto along = [&](float l, float m) { return std::clamp(l + (m - l) * k, 0.0f, 1.0f); };
    const Color high{along(low.r, mid.r), along(low.g, mid.g), along(low.b, mid.b), along(low.a, mid.a)};
    return Paint::linear({0, top}, high, {0, deepest}, low);
}

// A silhouette under an outline (points left to right), closed down to `bottom`, as polygons
// a few units wide that overlap a hair: one polygon the level's length would be cut into
// slivers that span it, slow to fill.
void underOutline(Shapes& s, const std::vector<Vec2>& outline, float bottom, const Paint& fill) {
    if (outline.size() < 2) return;
    const auto heightAt = [&](float x) {
        auto it = std::lower_bound(outline.begin(), outline.end(), x, [](Vec2 p, float v) { return p.x < v; });
        if (it == outline.begin()) return it->y;
        if (it == outline.end()) return outline.back().y;
        const Vec2 b = *it, a = *(it - 1);
        return b.x == a.x ? b.y : a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
    };
    const float left = outline.front().x, right = outline.back().x;
    for (float x0 = left; x0 < right - 0.001f; x0 += kChunk) {
        const float x1 = std::min(right, x0 + kChunk + 0.02f);
        std::vector<Vec2> points{{x0, heightAt(x0)}};
        for (const Vec2 p : outline) {
            if (p.x > x0 && p.x < x1) points.push_back(p);
        }
        points.push_back({x1, heightAt(x1)});
        points.push_back({x1, bottom});
        points.push_back({x0, bottom});
        s.push_back(VectorShape::polygon(std::move(points), fill));
    }
}

// A rolling outline y(x), sampled along the level.
template <class Height>
std::vector<Vec2> rolling(float left, float right, Height height) {
    std::vector<Vec2> points;
    for (float x = left; x <= right + 0.001f; x += kStep) points.push_back({x, height(x)});
    return points;
}

void hills(Shapes& s, const BackdropLook& b, float left, float right, float g, float bottom) {
    const float base = g + b.base;
    underOutline(s,
                 rolling(left, right,
                         [&](float x) {
                             return base + b.height * (0.6f * std::sin(b.frequency * x + b.phase) +
                                                       0.4f * std::sin(2.3f * b.frequency * x + 1.7f * b.phase));
                         }),
                 bottom, cutShort(gradient(b, g), b, g, bottom));
}

// Dunes lean with the wind: a sine skewed by itself, a long gentle side and a short steep one.
void dunes(Shapes& s, const BackdropLook& b, float left, float right, float g, float bottom) {
    const float base = g + b.base;
    const auto height = [&](float x) {
        const float t = b.frequency * x + b.phase;
        return base + b.height * (0.75f * std::sin(t + 0.7f * std::sin(t)) + 0.25f * std::sin(2.6f * t + 1.3f));
    };
    underOutline(s, rolling(left, right, height), bottom, cutShort(gradient(b, g), b, g, bottom));
    // The lit crests: a paler band along the top of each rise.
    std::vector<Vec2> crest;
    for (float x = left; x <= right + 0.001f; x += kStep) crest.push_back({x, height(x) - 0.04f});
    s.push_back(VectorShape::polyline(std::move(crest), 0.08f, b.detail));
}

// Peaks and saddles at an even spacing, each peak of its own height, snow on the high ones.
void mountains(Shapes& s, const BackdropLook& b, float left, float right, float g, float bottom) {
    const float spacing = 1.0f / b.frequency;
    const int first = static_cast<int>(std::floor(left / spacing)) - 1;
    const int last = static_cast<int>(std::ceil(right / spacing)) + 1;
    const auto unit = [&](int k, std::uint32_t which) {
        return seededUnit(static_cast<std::uint32_t>(k + 100000), kPeakStream + which, 0);
    };
    std::vector<Vec2> outline;
    struct Peak {
        Vec2 top, leftFoot, rightFoot;
    };
    std::vector<Peak> peaks;
    for (int k = first; k <= last; ++k) {
        const float saddleX = static_cast<float>(k) * spacing;
        const float saddle = g + b.base - b.height * (0.2f + 0.3f * unit(k, 0));
        const float peakX = saddleX + spacing * (0.35f + 0.3f * unit(k, 1));
        const float peak = g + b.base + b.height * (0.3f + 0.7f * unit(k, 2));
        // A shoulder on the way up, so the slopes are not straight.
        const float shoulderX = saddleX + (peakX - saddleX) * 0.55f;
        const float shoulder = saddle + (peak - saddle) * (0.45f + 0.25f * unit(k, 3));
        outline.push_back({saddleX, saddle});
        outline.push_back({shoulderX, shoulder});
        outline.push_back({peakX, peak});
        const float nextSaddle = g + b.base - b.height * (0.2f + 0.3f * unit(k + 1, 0));
        peaks.push_back({{peakX, peak}, {saddleX, saddle}, {saddleX + spacing, nextSaddle}});
    }
    // Clipped to the level's stretch so the outline stays within it.
    std::vector<Vec2> points;
    for (const Vec2 p : outline) {
        if (p.x > left && p.x < right) points.push_back(p);
    }
    points.insert(points.begin(), {left, points.empty() ? g + b.base : points.front().y});
    points.push_back({right, points.back().y});
    underOutline(s, points, bottom, cutShort(gradient(b, g), b, g, bottom));
    // The face turned from the light, a shade darker, down each peak's far side.
    const auto darker = [](Color c) { return Color::lerp(c, Color::black(), 0.1f).withAlpha(c.a); };
    const Paint shadow = cutShort(Paint::linear({0, g + b.base + b.height * 1.2f}, darker(b.top), {0, g}, darker(b.bottom)),
                                  b, g, bottom);
    for (const Peak& p : peaks) {
        if (p.top.x < left || p.rightFoot.x > right) continue;
        // From the peak down to a foot under the saddle beyond it, cut off at `bottom`.
        const Vec2 base{p.top.x + (p.rightFoot.x - p.top.x) * 0.3f, g - kBackdropSink};
        const auto down = [&](Vec2 from, Vec2 to) {
            const float t = (from.y - bottom) / std::max(0.001f, from.y - to.y);
            return Vec2{from.x + (to.x - from.x) * t, bottom};
        };
        if (bottom <= base.y + 0.001f) {
            s.push_back(VectorShape::polygon({p.top, base, p.rightFoot}, shadow));
        } else {
            s.push_back(VectorShape::polygon({p.top, down(p.top, base), down(p.rightFoot, base), p.rightFoot}, shadow));
        }
    }
    const float snowLine = g + b.base + b.height * 0.55f;
    for (const Peak& p : peaks) {
        if (p.top.y <= snowLine || p.top.x < left || p.top.x > right) continue;
        const float depth = std::min(p.top.y - snowLine, b.height * 0.35f) + 0.1f;
        const auto along = [&](Vec2 foot) {
            const float t = depth / std::max(0.01f, p.top.y - foot.y);
            return Vec2{p.top.x + (foot.x - p.top.x) * t, p.top.y + (foot.y - p.top.y) * t};
        };
        const Vec2 l = along(p.leftFoot), r = along(p.rightFoot);
        s.push_back(VectorShape::polygon({l, {p.top.x - (p.top.x - l.x) * 0.35f, l.y + depth * 0.3f},
                                          {p.top.x, l.y + depth * 0.1f},
                                          {p.top.x + (r.x - p.top.x) * 0.4f, r.y + depth * 0.35f}, r, p.top},
                                         b.detail));
    }
}

// A curtain wall with merlons along its top, towers at an even spacing standing above it.
// Built of plain blocks rather than one outline: a comb-like outline cuts into long slivers
// that are slow to fill.
void walls(Shapes& s, const BackdropLook& b, float left, float right, float g, float bottom) {
    constexpr float kMerlon = 0.45f, kCrenel = 0.4f, kMerlonHeight = 0.35f;
    constexpr float kTowerWidth = 2.0f, kTowerMerlon = 0.4f;
    const float spacing = 1.0f / b.frequency;
    const float wallTop = g + b.base;
    const float towerTop = wallTop + b.height;
    const Paint fill = gradient(b, g);
    // The curtain is one rectangle: its colours are those of its corners, blended between,
    // so cut short it keeps the blend it had down to the full depth.
    const float deepest = g - kBackdropSink;
    const Paint curtain = Paint::linear({0, wallTop}, fill.at({0, wallTop}), {0, deepest}, fill.at({0, deepest}));
    s.push_back(VectorShape::rectangle({right - left, wallTop - bottom}, curtain)
                    .at({(left + right) * 0.5f, (wallTop + bottom) * 0.5f}));
    const float first = std::floor((left - b.phase) / spacing) * spacing + b.phase + spacing * 0.5f;
    std::vector<float> towers;
    for (float centre = first; centre < right + spacing; centre += spacing) {
        if (centre - kTowerWidth * 0.5f >= left && centre + kTowerWidth * 0.5f <= right) towers.push_back(centre);
    }
    const auto inTower = [&](float x0, float x1) {
        return std::any_of(towers.begin(), towers.end(), [&](float c) {
            return x1 > c - kTowerWidth * 0.5f && x0 < c + kTowerWidth * 0.5f;
        });
    };
    for (float x = left; x + kMerlon <= right; x += kMerlon + kCrenel) {
        if (inTower(x, x + kMerlon)) continue;
        s.push_back(VectorShape::rectangle({kMerlon, kMerlonHeight + 0.02f}, fill)
                        .at({x + kMerlon * 0.5f, wallTop + kMerlonHeight * 0.5f - 0.01f}));
    }
    for (const float centre : towers) {
        const float x0 = centre - kTowerWidth * 0.5f;
        s.push_back(VectorShape::rectangle({kTowerWidth, towerTop - wallTop + 0.02f}, fill)
                        .at({centre, (towerTop + wallTop) * 0.5f}));
        for (float x = x0; x + kTowerMerlon <= x0 + kTowerWidth + 0.001f; x += 2.0f * kTowerMerlon) {
            s.push_back(VectorShape::rectangle({kTowerMerlon, kMerlonHeight + 0.02f}, fill)
                            .at({x + kTowerMerlon * 0.5f, towerTop + kMerlonHeight * 0.5f - 0.01f}));
        }
        // The band under its battlements and its windows.
        s.push_back(VectorShape::rectangle({kTowerWidth + 0.2f, 0.18f}, b.detail).at({centre, towerTop - 0.12f}));
        for (const float dx : {-0.45f, 0.45f}) {
            s.push_back(VectorShape::roundedRectangle({0.22f, 0.55f}, 0.1f, b.detail).at({centre + dx, towerTop - 0.9f}));
        }
        if (b.height > 2.0f) {
            s.push_back(VectorShape::roundedRectangle({0.22f, 0.5f}, 0.1f, b.detail).at({centre, towerTop - 2.0f}));
        }
    }
}

}  // namespace

float backdropLowest(const BackdropLook& look, float groundTop) {
    const float base = groundTop + look.base;
    switch (look.kind) {
        case BackdropKind::Hills:
        case BackdropKind::Dunes: return base - look.height;  // the waves' weights add up to one
        case BackdropKind::Mountains: return base - look.height * 0.5f;  // the deepest saddle
        case BackdropKind::Walls: return base;  // the curtain's top, between the merlons
    }
    return groundTop - kBackdropSink;
}

std::vector<VectorShape> backdropShapes(const BackdropLook& look, float left, float right, float groundTop,
                                        float bottom) {
    Shapes s;
    switch (look.kind) {
        case BackdropKind::Hills: hills(s, look, left, right, groundTop, bottom); break;
        case BackdropKind::Dunes: dunes(s, look, left, right, groundTop, bottom); break;
        case BackdropKind::Mountains: mountains(s, look, left, right, groundTop, bottom); break;
        case BackdropKind::Walls: walls(s, look, left, right, groundTop, bottom); break;
    }
    return s;
}

}  // namespace content
