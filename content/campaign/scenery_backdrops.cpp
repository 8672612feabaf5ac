#include "content/campaign/scenery_backdrops.h"

#include "content/campaign/scenery_placement.h"

#include <algorithm>
#include <cmath>

namespace content {

using namespace platform;

namespace {

using Shapes = std::vector<VectorShape>;

constexpr float kStep = 0.5f;    // world units between the points of a rolling outline
constexpr float kSink = 1.0f;    // how far below the ground line the silhouettes reach
constexpr std::uint32_t kPeakStream = 0x300;  // the mountains' own numbers, the same in every level

Paint gradient(const BackdropLook& look, float groundTop) {
    return Paint::linear({0, groundTop + look.base + look.height * 1.2f}, look.top, {0, groundTop}, look.bottom);
}

// A rolling outline y(x) closed down to below the ground.
template <class Height>
std::vector<Vec2> rolling(float left, float right, float bottom, Height height) {
    std::vector<Vec2> points;
    for (float x = left; x <= right + 0.001f; x += kStep) points.push_back({x, height(x)});
    points.push_back({right, bottom});
    points.push_back({left, bottom});
    return points;
}

void hills(Shapes& s, const BackdropLook& b, float left, float right, float g) {
    const float base = g + b.base;
    s.push_back(VectorShape::polygon(rolling(left, right, g - kSink,
                                             [&](float x) {
                                                 return base + b.height * (0.6f * std::sin(b.frequency * x + b.phase) +
                                                                           0.4f * std::sin(2.3f * b.frequency * x +
                                                                                           1.7f * b.phase));
                                             }),
                                     gradient(b, g)));
}

// Dunes lean with the wind: a sine skewed by itself, a long gentle side and a short steep one.
void dunes(Shapes& s, const BackdropLook& b, float left, float right, float g) {
    const float base = g + b.base;
    const auto height = [&](float x) {
        const float t = b.frequency * x + b.phase;
        return base + b.height * (0.75f * std::sin(t + 0.7f * std::sin(t)) + 0.25f * std::sin(2.6f * t + 1.3f));
    };
    s.push_back(VectorShape::polygon(rolling(left, right, g - kSink, height), gradient(b, g)));
    // The lit crests: a paler band along the top of each rise.
    std::vector<Vec2> crest;
    for (float x = left; x <= right + 0.001f; x += kStep) crest.push_back({x, height(x) - 0.04f});
    s.push_back(VectorShape::polyline(std::move(crest), 0.08f, b.detail));
}

// Peaks and saddles at an even spacing, each peak of its own height, snow on the high ones.
void mountains(Shapes& s, const BackdropLook& b, float left, float right, float g) {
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
    points.push_back({right, g - kSink});
    points.push_back({left, g - kSink});
    s.push_back(VectorShape::polygon(std::move(points), gradient(b, g)));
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
void walls(Shapes& s, const BackdropLook& b, float left, float right, float g) {
    constexpr float kMerlon = 0.45f, kCrenel = 0.4f, kMerlonHeight = 0.35f;
    constexpr float kTowerWidth = 2.0f, kTowerMerlon = 0.4f;
    const float spacing = 1.0f / b.frequency;
    const float wallTop = g + b.base;
    const float towerTop = wallTop + b.height;
    const auto towerAt = [&](float x, float& centre) {
        centre = (std::floor((x - b.phase) / spacing) + 0.5f) * spacing + b.phase;
        return std::abs(x - centre) < kTowerWidth * 0.5f;
    };
    // The skyline, left to right: each step of it a level stretch.
    std::vector<Vec2> points;
    const auto to = [&](float x, float y) {
        if (!points.empty() && points.back().y != y) points.push_back({x, points.back().y});
        if (points.empty() || points.back().x != x || points.back().y != y) points.push_back({x, y});
    };
    const float tooth = kMerlon + kCrenel;
    for (float x = left; x < right; x += 0.05f) {
        float centre = 0.0f;
        float y;
        if (towerAt(x, centre)) {
            const float local = x - (centre - kTowerWidth * 0.5f);
            const bool merlon = std::fmod(local, 2.0f * kTowerMerlon) < kTowerMerlon;
            y = towerTop + (merlon ? kMerlonHeight : 0.0f);
        } else {
            y = wallTop + (std::fmod(x - left, tooth) < kMerlon ? kMerlonHeight : 0.0f);
        }
        to(x, y);
    }
    to(right, points.back().y);
    points.push_back({right, g - kSink});
    points.push_back({left, g - kSink});
    s.push_back(VectorShape::polygon(std::move(points), gradient(b, g)));
    // Each tower's windows and the band under its battlements.
    const float first = std::floor((left - b.phase) / spacing) * spacing + b.phase + spacing * 0.5f;
    for (float centre = first; centre < right; centre += spacing) {
        if (centre - kTowerWidth * 0.5f < left || centre + kTowerWidth * 0.5f > right) continue;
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

std::vector<VectorShape> backdropShapes(const BackdropLook& look, float left, float right, float groundTop) {
    Shapes s;
    switch (look.kind) {
        case BackdropKind::Hills: hills(s, look, left, right, groundTop); break;
        case BackdropKind::Dunes: dunes(s, look, left, right, groundTop); break;
        case BackdropKind::Mountains: mountains(s, look, left, right, groundTop); break;
        case BackdropKind::Walls: walls(s, look, left, right, groundTop); break;
    }
    return s;
}

}  // namespace content
