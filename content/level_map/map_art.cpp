/*
 * Paints the whole land of the campaign map as vector shapes, from back to front: the regions'
 * ground, the scattered landmarks, the road and the castle. Later shapes cover earlier ones, so
 * the order of calls matters throughout. The landmark functions draw upwards from the spot they
 * stand on, sized by a scale. The spots come from a seeded stream per region, are kept if they are
 * clear of road, buttons and name band, and are sorted from the top down before drawing.
 */
#include "content/level_map/map_art.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace content {

using platform::Color;
using platform::Paint;
using platform::Vec2;
using platform::VectorShape;

namespace {

const Color kInk = Color::hex(0x2A1E14);

// The scattering's own stream: the same map every time, apart from the game's random numbers.
class Scatter {
public:
    // The multiplication spreads small neighbouring seeds far apart, so that regions 1 and 2 don't
    // start on similar numbers. It wraps around, which is well defined for unsigned values.
    explicit Scatter(std::uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    // Uses the upper 24 bits of the state, because the low bits of such a generator repeat after
    // short cycles. A float holds 24 bits exactly, so the result runs from 0 up to but not
    // including 1.
    float next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
    }
    float between(float a, float b) { return a + (b - a) * next(); }

private:
    std::uint32_t state_;
};

VectorShape polygon(std::vector<Vec2> points, Paint paint) { return VectorShape::polygon(std::move(points), paint); }

VectorShape rect(Vec2 centre, Vec2 size, Paint paint) {
    VectorShape s = VectorShape::rectangle(size, paint);
    s.offset = centre;
    return s;
}

VectorShape ellipse(Vec2 centre, Vec2 radii, Paint paint) {
    VectorShape s = VectorShape::ellipse(radii, paint);
    s.offset = centre;
    return s;
}

Paint vertical(float top, Color topColour, float bottom, Color bottomColour) {
    return Paint::linear({0.0f, top}, topColour, {0.0f, bottom}, bottomColour);
}

// Something drawn at a spot of the land; drawn from the top of the map down, so that what
// stands nearer the bottom covers what stands behind it.
struct Landmark {
    Vec2 at;
    float scale;
    // A draw from 0 to 59 that drawLandmark reduces by 3, 4 or 5. 60 divides evenly by all three,
    // so no remainder is favoured.
    int kind;
};

// A flat ellipse around the landmark's foot. Callers add it first, so that the landmark covers its
// upper half.
void shadow(MapPainting& p, Vec2 at, float width) {
    p.add(ellipse(at, {width * 0.5f, width * 0.16f}, Color::black().withAlpha(0.18f)));
}

void pine(MapPainting& p, Vec2 at, float s, Color dark, Color light, bool snow) {
    shadow(p, at, 34.0f * s);
    p.add(rect(at + Vec2{0.0f, 6.0f * s}, {7.0f * s, 14.0f * s}, Color::hex(0x5A3A22)));
    for (int tier = 0; tier < 3; ++tier) {
        // Each tier is narrower and starts 15 higher. At scale 1 the lowest spans heights 10 to 34
        // and the next 25 to 49, so they overlap by 9, and each higher tier covers the tip of the
        // one below.
        const float base = (10.0f + 15.0f * static_cast<float>(tier)) * s;
        const float half = (17.0f - 4.0f * static_cast<float>(tier)) * s;
        const float top = base + 24.0f * s;
        p.add(polygon({at + Vec2{-half, base}, at + Vec2{half, base}, at + Vec2{0.0f, top}},
                      vertical(at.y + top, light, at.y + base, dark))
                  .withOutline(1.4f, kInk.withAlpha(0.7f)));
    }
    if (snow) {
        const float top = 54.0f * s;
        p.add(polygon({at + Vec2{-5.0f * s, top - 9.0f * s}, at + Vec2{5.0f * s, top - 9.0f * s}, at + Vec2{0.0f, top}},
                      Color::hex(0xF4F8FA)));
    }
}

void roundTree(MapPainting& p, Vec2 at, float s, Color crown) {
    shadow(p, at, 36.0f * s);
    p.add(rect(at + Vec2{0.0f, 9.0f * s}, {7.0f * s, 18.0f * s}, Color::hex(0x5A3A22)));
    p.add(ellipse(at + Vec2{0.0f, 30.0f * s}, {18.0f * s, 17.0f * s}, crown).withOutline(1.4f, kInk.withAlpha(0.7f)));
    // A pale spot up and to the left of the crown's middle, as if lit from there.
    p.add(ellipse(at + Vec2{-5.0f * s, 35.0f * s}, {8.0f * s, 7.0f * s}, Color::white().withAlpha(0.16f)));
}

void hill(MapPainting& p, Vec2 at, float s, Color top, Color bottom) {
    // The ellipse's centre is raised by 0.6 of its height radius, so at scale 1 the hill reaches
    // about 61 above its spot and 15 below. The gradient's ends use the same 1.6 and 0.4 and must
    // change with it.
    const Vec2 radii{70.0f * s, 38.0f * s};
    p.add(ellipse(at + Vec2{0.0f, radii.y * 0.6f}, radii,
                  vertical(at.y + radii.y * 1.6f, top, at.y - radii.y * 0.4f, bottom))
              .withOutline(1.6f, kInk.withAlpha(0.35f)));
}

void house(MapPainting& p, Vec2 at, float s) {
    shadow(p, at, 40.0f * s);
    p.add(rect(at + Vec2{0.0f, 10.0f * s}, {30.0f * s, 20.0f * s}, Color::hex(0xE9D9B4)).withOutline(1.4f, kInk));
    p.add(polygon({at + Vec2{-19.0f * s, 19.0f * s}, at + Vec2{19.0f * s, 19.0f * s}, at + Vec2{0.0f, 36.0f * s}},
                  Color::hex(0xB5523B))
              .withOutline(1.4f, kInk));
    p.add(rect(at + Vec2{0.0f, 6.0f * s}, {7.0f * s, 12.0f * s}, Color::hex(0x5A3A22)));
}

void dune(MapPainting& p, Vec2 at, float s) {
    const Vec2 radii{80.0f * s, 26.0f * s};
    // Sunk by half its height radius and drawn without an outline, so that the dune blends softly
    // into the sand.
    p.add(ellipse(at + Vec2{0.0f, radii.y * 0.5f}, radii,
                  vertical(at.y + radii.y * 1.5f, Color::hex(0xF7E0A3), at.y - radii.y * 0.5f, Color::hex(0xCF9F55))));
}

void cactus(MapPainting& p, Vec2 at, float s) {
    const Color green = Color::hex(0x4E8B3A);
    shadow(p, at, 30.0f * s);
    auto stem = [&](Vec2 centre, Vec2 size) {
        // Half the width as corner radius gives the stem fully round ends.
        VectorShape r = VectorShape::roundedRectangle(size, size.x * 0.5f, green);
        r.offset = centre;
        p.add(r.withOutline(1.4f, kInk.withAlpha(0.8f)));
    };
    stem(at + Vec2{-11.0f * s, 28.0f * s}, {8.0f * s, 22.0f * s});
    stem(at + Vec2{11.0f * s, 33.0f * s}, {8.0f * s, 20.0f * s});
    stem(at + Vec2{0.0f, 24.0f * s}, {12.0f * s, 48.0f * s});
}

void rock(MapPainting& p, Vec2 at, float s, Color colour) {
    shadow(p, at, 30.0f * s);
    p.add(polygon({at + Vec2{-16.0f * s, 0.0f}, at + Vec2{-12.0f * s, 12.0f * s}, at + Vec2{-2.0f * s, 18.0f * s},
                   at + Vec2{11.0f * s, 14.0f * s}, at + Vec2{16.0f * s, 0.0f}},
                  vertical(at.y + 18.0f * s, colour, at.y, Color::lerp(colour, kInk, 0.35f)))
              .withOutline(1.4f, kInk.withAlpha(0.7f)));
}

void mountain(MapPainting& p, Vec2 at, float s) {
    const float w = 78.0f * s, h = 92.0f * s;
    p.add(polygon({at + Vec2{-w, 0.0f}, at + Vec2{w, 0.0f}, at + Vec2{0.0f, h}},
                  Paint::linear({at.x - w * 0.5f, at.y + h}, Color::hex(0x8A98A6), {at.x + w * 0.5f, at.y},
                                Color::hex(0x4F5D6B)))
              .withOutline(1.6f, kInk.withAlpha(0.6f)));
    const float capY = h * 0.62f;
    // At 0.62 of the height a straight slope has 0.38 of its half width left, so the snow's outer
    // corners lie exactly on the mountain's sides. Both 0.62s have to change together. At scale 1
    // the corners are about 29.6 to either side, at height 57.
    const float capW = w * (1.0f - 0.62f);
    p.add(polygon({at + Vec2{-capW, capY}, at + Vec2{-capW * 0.4f, capY - 8.0f * s}, at + Vec2{0.0f, capY - 2.0f * s},
                   at + Vec2{capW * 0.5f, capY - 9.0f * s}, at + Vec2{capW, capY}, at + Vec2{0.0f, h}},
                  Color::hex(0xF4F8FA)));
}

void watchTower(MapPainting& p, Vec2 at, float s) {
    const Color stone = Color::hex(0xA39E8F);
    shadow(p, at, 38.0f * s);
    p.add(rect(at + Vec2{0.0f, 22.0f * s}, {24.0f * s, 44.0f * s},
               vertical(at.y + 44.0f * s, stone, at.y, Color::hex(0x6E6A5F)))
              .withOutline(1.4f, kInk));
    // Three merlons, 6 wide and 8 apart, leave gaps of 2; centred at 48 and 8 high, they stand
    // right on the wall's top at 44.
    for (int i = -1; i <= 1; ++i)
        p.add(rect(at + Vec2{static_cast<float>(i) * 8.0f * s, 48.0f * s}, {6.0f * s, 8.0f * s}, stone)
                  .withOutline(1.2f, kInk));
    p.add(rect(at + Vec2{0.0f, 28.0f * s}, {6.0f * s, 10.0f * s}, Color::hex(0x2A2420)));
}

void banner(MapPainting& p, Vec2 at, float s) {
    p.add(rect(at + Vec2{0.0f, 22.0f * s}, {3.0f * s, 44.0f * s}, Color::hex(0x4A3424)));
    p.add(polygon({at + Vec2{1.5f * s, 44.0f * s}, at + Vec2{22.0f * s, 38.0f * s}, at + Vec2{1.5f * s, 31.0f * s}},
                  Color::hex(0xC23B32))
              .withOutline(1.2f, kInk));
}

// The king's castle the road ends at.
void castle(MapPainting& p, Vec2 at) {
    const Color stone = Color::hex(0xB9B3A2);
    const Color dark = Color::hex(0x7A7466);
    const Color roof = Color::hex(0x3D5A8C);
    shadow(p, at, 260.0f);
    // Here x is the tower's middle measured from the castle's, and h the height at which the roof
    // starts. The roof overhangs the wall by 0.12 of the width on each side and rises 1.1 widths:
    // the middle tower, 56 wide and 170 high, has its tip near 232 and its pole's end near 248.
    auto tower = [&](float x, float w, float h) {
        p.add(rect(at + Vec2{x, h * 0.5f}, {w, h}, vertical(at.y + h, stone, at.y, dark)).withOutline(2.0f, kInk));
        p.add(polygon({at + Vec2{x - w * 0.62f, h}, at + Vec2{x + w * 0.62f, h}, at + Vec2{x, h + w * 1.1f}},
                      vertical(at.y + h + w, Color::hex(0x5577B0), at.y + h, roof))
                  .withOutline(2.0f, kInk));
        p.add(rect(at + Vec2{x, h + w * 1.1f + 8.0f}, {2.5f, 16.0f}, Color::hex(0x4A3424)));
        p.add(polygon({at + Vec2{x + 1.0f, h + w * 1.1f + 16.0f}, at + Vec2{x + 18.0f, h + w * 1.1f + 11.0f},
                       at + Vec2{x + 1.0f, h + w * 1.1f + 6.0f}},
                      Color::hex(0xFFD04A))
                  .withOutline(1.0f, kInk));
        p.add(rect(at + Vec2{x, h * 0.62f}, {w * 0.22f, h * 0.16f}, Color::hex(0x2A2420)));
    };
    // The wall between the towers, with its battlements and the gate.
    p.add(rect(at + Vec2{0.0f, 45.0f}, {200.0f, 90.0f}, vertical(at.y + 90.0f, stone, at.y, dark))
              .withOutline(2.0f, kInk));
    // Nine merlons from -88 to 88 in steps of 22, resting on the wall's top at 90.
    for (int i = 0; i < 9; ++i)
        p.add(rect(at + Vec2{-88.0f + 22.0f * static_cast<float>(i), 96.0f}, {12.0f, 12.0f}, stone)
                  .withOutline(1.4f, kInk));
    tower(-100.0f, 44.0f, 130.0f);
    tower(100.0f, 44.0f, 130.0f);
    // The middle tower comes after the wall and covers it, and the gate after the tower, or the
    // tower would hide it.
    tower(0.0f, 56.0f, 170.0f);
    VectorShape gate = VectorShape::roundedRectangle({46.0f, 60.0f}, 20.0f, Color::hex(0x3A2A1C));
    gate.offset = at + Vec2{0.0f, 26.0f};
    p.add(gate.withOutline(2.0f, kInk));
}

void drawLandmark(MapPainting& p, MapRegionKind kind, const Landmark& m, const MapRegion& region) {
    const Color leaf = Color::hex(0x2F6B2A), leafLight = Color::hex(0x5FA84A);
    // The remainder sets how common each landmark is. In the hills two in five are hills, one in
    // five a house and two in five trees, so a kind of 7 leaves 2 and draws a house.
    switch (kind) {
        case MapRegionKind::Forest:
            if (m.kind % 3 == 2) {
                roundTree(p, m.at, m.scale, Color::hex(0x4C9A3C));
            } else {
                pine(p, m.at, m.scale, leaf, leafLight, false);
            }
            break;
        case MapRegionKind::Hills:
            if (m.kind % 5 < 2) {
                // The foot takes the region's own bottom colour and the top a lightened version of
                // its top colour, so hills match the ground they stand on. The other landmarks use
                // fixed colours.
                hill(p, m.at, m.scale, Color::lerp(region.top, Color::white(), 0.25f), region.bottom);
            } else if (m.kind % 5 == 2) {
                house(p, m.at, m.scale);
            } else {
                roundTree(p, m.at, m.scale * 0.85f, Color::hex(0x5AA342));
            }
            break;
        case MapRegionKind::Desert:
            if (m.kind % 4 == 0) {
                dune(p, m.at, m.scale);
            } else if (m.kind % 4 == 3) {
                rock(p, m.at, m.scale, Color::hex(0xB98A5A));
            } else {
                cactus(p, m.at, m.scale);
            }
            break;
        case MapRegionKind::Mountains:
            if (m.kind % 3 == 0) {
                mountain(p, m.at, m.scale);
            } else {
                pine(p, m.at, m.scale * 0.9f, Color::hex(0x2C5A3A), Color::hex(0x4E8060), true);
            }
            break;
        case MapRegionKind::Castle:
            if (m.kind % 4 == 0) {
                watchTower(p, m.at, m.scale);
            } else if (m.kind % 4 == 1) {
                banner(p, m.at, m.scale);
            } else {
                rock(p, m.at, m.scale, Color::hex(0x9A968A));
            }
            break;
    }
}

// How many landmarks a region of this kind scatters per level it spans.
int landmarksPerLevel(MapRegionKind kind) {
    switch (kind) {
        case MapRegionKind::Forest:
            return 16;
        case MapRegionKind::Hills:
            return 8;
        case MapRegionKind::Desert:
            return 8;
        case MapRegionKind::Mountains:
            return 9;
        case MapRegionKind::Castle:
            return 5;
    }
    // Reached just for a value outside the enum. With no default label, a compiler can warn when a
    // new kind lacks a case.
    return 6;
}

// Takes one number from the stream for each known kind. Spots and scales share that stream, so an
// extra draw here would move every later landmark of the region.
float landmarkScale(MapRegionKind kind, Scatter& scatter) {
    switch (kind) {
        case MapRegionKind::Forest:
            return scatter.between(0.9f, 1.35f);
        case MapRegionKind::Hills:
            return scatter.between(0.8f, 1.2f);
        case MapRegionKind::Desert:
            return scatter.between(0.8f, 1.2f);
        case MapRegionKind::Mountains:
            return scatter.between(0.8f, 1.3f);
        case MapRegionKind::Castle:
            return scatter.between(0.9f, 1.2f);
    }
    return 1.0f;
}

// The region's ground; every region but the first starts with a wavy edge over the one before.
void ground(MapPainting& p, const LevelMapLayout& l, std::size_t index) {
    const MapRegion& region = l.regions[index];
    const float h = l.map.y;
    const float start = l.regionStart(index);
    // The ground runs 40 units on under the next region. That region's edge waves by at most 26 +
    // 12 = 38, so no gap opens where it swings to the right.
    const float end = l.regionEnd(index) + (index + 1 < l.regions.size() ? 40.0f : 0.0f);
    std::vector<Vec2> points;
    points.push_back({end, 0.0f});
    points.push_back({end, h});
    const int steps = 24;
    // The two right corners are already in, bottom then top; these 25 points come down the left
    // side from the top to 0 and close the outline. The first region has no wave, so it starts
    // straight at the map's edge.
    for (int i = 0; i <= steps; ++i) {
        const float y = h - h * static_cast<float>(i) / static_cast<float>(steps);
        const float wave = index == 0 ? 0.0f : 26.0f * std::sin(y / 37.0f) + 12.0f * std::sin(y / 13.0f);
        points.push_back({start + wave, y});
    }
    p.add(polygon(std::move(points), vertical(h, region.top, 0.0f, region.bottom)));
}

// The room is the space the landmark itself needs, which the caller scales with its size.
bool clearOfRoad(const LevelMapLayout& l, Vec2 at, float room) {
    // The road and the buttons on it stay clear, and so does the band of the region names.
    if (std::fabs(at.y - l.roadYAt(at.x)) < l.roadWidth + room) return false;
    if (at.y > l.map.y - 86.0f) return false;
    // With the first level at 100 and a spacing of 150, an x of 320 is 1.47 spacings along and
    // rounds to 1, the level at 250. The number isn't held to existing levels, so the road beyond
    // the first and last is kept clear in the same way.
    const float nearest = std::round((at.x - l.firstLevelX) / l.levelSpacing);
    const Vec2 level{l.firstLevelX + nearest * l.levelSpacing, l.roadYAt(l.firstLevelX + nearest * l.levelSpacing)};
    return Vec2::distance(at, level) > l.levelButton + room;
}

void road(MapPainting& p, const LevelMapLayout& l, float endX) {
    std::vector<Vec2> points;
    // Starts left of the map, so that the road's round end stays out of sight. The exact end is
    // added afterwards, since steps of 10 seldom land on it.
    for (float x = -10.0f; x < endX; x += 10.0f) points.push_back({x, l.roadYAt(x)});
    points.push_back({endX, l.roadYAt(endX)});
    // In stretches, so that a painting cut to the screen draws only the stretches on it; their
    // round ends meet without a seam.
    const std::size_t stretch = 24;
    // The dark border, 5 units wider on each side, is laid along the whole road before the light
    // surface. Done stretch by stretch, the next border's round end would cover the surface before
    // it.
    for (int layer = 0; layer < 2; ++layer) {
        for (std::size_t first = 0; first + 1 < points.size(); first += stretch) {
            // Neighbouring stretches share a point: the first takes points 0 to 24, the second 24
            // to 48, each about 240 units long. The loop stops before a stretch of a single point
            // could arise.
            const std::size_t last = std::min(first + stretch, points.size() - 1);
            std::vector<Vec2> part(points.begin() + static_cast<std::ptrdiff_t>(first),
                                   points.begin() + static_cast<std::ptrdiff_t>(last) + 1);
            p.add(layer == 0 ? VectorShape::polyline(std::move(part), l.roadWidth + 10.0f, Color::hex(0x6E4E30))
                             : VectorShape::polyline(std::move(part), l.roadWidth, Color::hex(0xE6C98F)));
        }
    }
    // Worn tracks down the middle.
    for (std::size_t i = 0; i + 1 < points.size(); i += 4) {
        p.add(VectorShape::polyline({points[i], points[i + 1]}, 4.0f, Color::hex(0xC9A56A)));
    }
}

}  // namespace

void paintLevelMap(MapPainting& p, const LevelMapLayout& l) {
    p.setSize(l.map);
    // Goes from left to right, because each region's wavy edge has to lie over the end of the one
    // before.
    for (std::size_t i = 0; i < l.regions.size(); ++i) ground(p, l, i);

    const float castleX = l.map.x - 170.0f;
    const Vec2 castleAt{castleX, l.roadYAt(castleX) - 30.0f};
    std::vector<std::pair<MapRegionKind, Landmark>> landmarks;
    for (std::size_t i = 0; i < l.regions.size(); ++i) {
        const MapRegion& region = l.regions[i];
        // Each region has a stream of its own, seeded by its place in the list, so more or fewer
        // draws in one don't change the numbers another gets.
        Scatter scatter(static_cast<std::uint32_t>(i + 1));
        const float start = l.regionStart(i) + 30.0f;
        // In the castle's region the scattering stops 150 short of the castle's middle, clear of
        // the side towers, whose walls reach 122 out.
        const float end =
            std::min(l.regionEnd(i) - 20.0f, region.kind == MapRegionKind::Castle ? castleX - 150.0f : l.map.x);
        const int wanted = landmarksPerLevel(region.kind) * region.levels;
        // A forest of 5 levels wants 80 landmarks and gets at most 960 tries. A cramped region
        // ends up with fewer instead of looping forever.
        for (int tries = 0, placed = 0; placed < wanted && tries < wanted * 12; ++tries) {
            // Braces evaluate from left to right, so x is drawn before y with every compiler; as
            // plain function arguments the order would be open and the map could differ.
            const Vec2 at{scatter.between(start, end), scatter.between(14.0f, l.map.y - 60.0f)};
            const float scale = landmarkScale(region.kind, scatter);
            const int kind = static_cast<int>(scatter.next() * 60.0f);
            if (!clearOfRoad(l, at, 34.0f * scale)) continue;
            landmarks.push_back({region.kind, {at, scale, kind}});
            ++placed;
        }
    }
    // Stable, so landmarks at the same height keep the order they were placed in and overlap the
    // same way on every platform.
    std::stable_sort(landmarks.begin(), landmarks.end(),
                     [](const auto& a, const auto& b) { return a.second.at.y > b.second.at.y; });
    // Indexed by MapRegionKind, so its size must follow the enum. The landmarks' kinds come from
    // these same regions, so the entries looked up below are set.
    const MapRegion* regionOfKind[5] = {};
    for (const MapRegion& region : l.regions) regionOfKind[static_cast<int>(region.kind)] = &region;
    for (const auto& [kind, mark] : landmarks) drawLandmark(p, kind, mark, *regionOfKind[static_cast<int>(kind)]);

    // The road ends at the castle's middle, and the castle, drawn last, covers that end.
    road(p, l, castleAt.x);
    castle(p, castleAt);
}

}  // namespace content
