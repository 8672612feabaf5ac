#include "platform/render/tessellate.h"
#include "platform/render/vector_shape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

using namespace platform;

namespace {

float triangleArea(Vec2 a, Vec2 b, Vec2 c) {
    return std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
}

bool inTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    auto side = [](Vec2 o, Vec2 u, Vec2 v) { return (u.x - o.x) * (v.y - o.y) - (u.y - o.y) * (v.x - o.x); };
    const float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
    const bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
    return !(neg && pos);
}

// Sum of the triangle areas; with no fringe this is the area the shape covers.
float coveredArea(const DrawList& list) {
    float area = 0.0f;
    const auto& v = list.vertices();
    const std::vector<std::uint32_t> i = list.absoluteIndices();
    for (std::size_t k = 0; k + 2 < i.size(); k += 3) area += triangleArea(v[i[k]].position, v[i[k + 1]].position, v[i[k + 2]].position);
    return area;
}

// How many triangles cover a point (0: uncovered, 1: covered once, >1: overlap).
int coverCount(const DrawList& list, Vec2 p) {
    int count = 0;
    const auto& v = list.vertices();
    const std::vector<std::uint32_t> i = list.absoluteIndices();
    for (std::size_t k = 0; k + 2 < i.size(); k += 3) {
        if (inTriangle(p, v[i[k]].position, v[i[k + 1]].position, v[i[k + 2]].position)) ++count;
    }
    return count;
}

struct AreaCase {
    const char* name;
    std::function<void(DrawList&)> draw;
    float expectedArea;
    float tolerance;  // fraction of the expected area
};

}  // namespace

TEST(Tessellate, FilledShapesCoverTheirAreaWithoutOverlap) {
    const std::vector<Vec2> lShape{{0, 0}, {100, 0}, {100, 40}, {40, 40}, {40, 100}, {0, 100}};
    const std::vector<Vec2> lClockwise(lShape.rbegin(), lShape.rend());
    const std::vector<Vec2> star{{50, 0}, {61, 35}, {98, 35}, {68, 57}, {79, 91}, {50, 70}, {21, 91}, {32, 57}, {2, 35}, {39, 35}};
    const float r = 50.0f;
    const std::vector<AreaCase> cases = {
        {"rectangle", [](DrawList& l) { fillRect(l, {10, 10, 200, 100}, Color::white()); }, 20000.0f, 1e-4f},
        {"circle", [&](DrawList& l) { fillCircle(l, {0, 0}, r, Color::white()); }, kPi * r * r, 0.01f},
        {"ellipse", [](DrawList& l) { fillEllipse(l, {0, 0}, {80, 20}, Color::white()); }, kPi * 80 * 20, 0.01f},
        {"rounded rectangle", [](DrawList& l) { fillRoundedRect(l, {0, 0, 200, 100}, 20, Color::white()); },
         200 * 100 - (4 - kPi) * 400, 0.01f},
        {"concave polygon", [&](DrawList& l) { fillPolygon(l, lShape, Color::white()); }, 100 * 40 + 40 * 60, 1e-4f},
        {"concave polygon, clockwise", [&](DrawList& l) { fillPolygon(l, lClockwise, Color::white()); }, 6400, 1e-4f},
        {"ring", [](DrawList& l) { fillRing(l, {0, 0}, 30, 50, 0, 360, Color::white()); }, kPi * (2500 - 900), 0.01f},
        {"half ring", [](DrawList& l) { fillRing(l, {0, 0}, 30, 50, 0, 180, Color::white()); }, kPi * 800, 0.01f},
        {"pie quarter", [](DrawList& l) { fillPie(l, {0, 0}, 50, 90, 90, Color::white()); }, kPi * 2500 / 4, 0.01f},
        {"radial fill, a quarter of a square", [](DrawList& l) { fillRectRadial(l, {0, 0, 100, 100}, 0.25f, 90, true, Color::white()); },
         2500, 1e-3f},
        {"radial fill, 60 percent", [](DrawList& l) { fillRectRadial(l, {0, 0, 100, 100}, 0.6f, 90, false, Color::white()); },
         // half the square, then 36 degrees past the bottom centre
         5000 + 1250 * std::tan(36 * kDegToRad), 1e-3f},
    };
    for (const AreaCase& c : cases) {
        DrawList list;
        list.setFeatherWidth(0.0f);
        c.draw(list);
        EXPECT_NEAR(coveredArea(list), c.expectedArea, c.expectedArea * c.tolerance) << c.name;
    }
    // The area test alone would pass a triangle that pokes into the notch and
    // another that leaves a hole; the notch and the inside must be right too.
    DrawList list;
    list.setFeatherWidth(0.0f);
    fillPolygon(list, lShape, Color::white());
    EXPECT_EQ(coverCount(list, {70, 70}), 0) << "the notch of the L stays empty";
    EXPECT_EQ(coverCount(list, {20, 80}), 1);
    EXPECT_EQ(coverCount(list, {80, 20}), 1);
    DrawList starList;
    starList.setFeatherWidth(0.0f);
    fillPolygon(starList, star, Color::white());
    EXPECT_EQ(coverCount(starList, {50, 45}), 1);
    EXPECT_EQ(coverCount(starList, {50, 85}), 0) << "between two lower points of the star";
}

TEST(Tessellate, FringeFadesToTransparentJustOutsideTheEdge) {
    DrawList list;
    list.setFeatherWidth(1.0f);
    fillRect(list, {0, 0, 100, 50}, Color(1, 0, 0, 1));
    float minX = 1e9f, maxX = -1e9f;
    int transparent = 0, opaque = 0;
    for (const DrawVertex& v : list.vertices()) {
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
        if (v.color.a == 0) {
            ++transparent;
            EXPECT_TRUE(v.position.x < 0.0f || v.position.x > 100.0f || v.position.y < 0.0f || v.position.y > 50.0f);
        } else {
            ++opaque;
            EXPECT_TRUE(v.color.opaque());
        }
    }
    EXPECT_EQ(transparent, 4);
    EXPECT_EQ(opaque, 4);
    EXPECT_NEAR(minX, -0.5f, 1e-4f);
    EXPECT_NEAR(maxX, 100.5f, 1e-4f);
    // Interior plus fringe still covers the rectangle exactly once in the middle.
    EXPECT_EQ(coverCount(list, {30, 10}), 1);
}

TEST(Tessellate, GradientColoursFollowTheAxis) {
    DrawList list;
    list.setFeatherWidth(0.0f);
    fillRect(list, {0, 0, 10, 100}, Paint::linear({0, 0}, Color(0, 0, 1, 1), {0, 100}, Color(1, 1, 1, 1)));
    for (const DrawVertex& v : list.vertices()) {
        const float t = v.position.y / 100.0f;
        EXPECT_EQ(v.color.r, PackedColor::channel(t));
        EXPECT_EQ(v.color.b, 255);
    }
    EXPECT_EQ(Paint::linear({0, 0}, Color::black(), {0, 10}, Color::white()).at({0, 30}), Color::white())
        << "beyond the end the gradient holds its last colour";
}

TEST(Tessellate, CurvesGetAsFewSegmentsAsKeepThemWithinAQuarterPixel) {
    struct Case {
        const char* name;
        float screenRadius;  // reference pixels
        float sweepDegrees;
        int least, most;
    };
    const Case cases[] = {
        {"a dot", 0.2f, 360, 4, 4},  // one segment a quarter turn at the least
        {"a circle a pixel and a half across", 0.8f, 360, 4, 4},
        {"a small circle", 2, 360, 8, 8},
        {"a soldier's head", 12, 360, 16, 16},
        {"a large circle", 200, 360, 60, 68},
        {"a sub-pixel corner", 0.8f, 90, 1, 1},
        {"a soldier's sleeve end", 4, 90, 3, 3},
        {"a half turn", 30, 180, 12, 14},
        {"the sun's halo", 600, 360, 104, 112},
    };
    for (const Case& c : cases) {
        DrawList list;
        list.setTransform(Transform2D::scaling({c.screenRadius, c.screenRadius}));
        const int n = curveSegments(list, 1.0f, c.sweepDegrees);
        EXPECT_GE(n, c.least) << c.name;
        EXPECT_LE(n, c.most) << c.name;
        const float sweep = c.sweepDegrees * kDegToRad;
        // The gap between the curve and its segments (the sagitta) stays within a quarter pixel...
        auto sagitta = [&](int segments) { return c.screenRadius * (1.0f - std::cos(sweep / static_cast<float>(segments) * 0.5f)); };
        EXPECT_LE(sagitta(n), 0.25f + 1e-4f) << c.name;
        // ...and the next coarser count would leave it (unless at the least a quarter turn takes).
        const bool full = c.sweepDegrees >= 360.0f;
        const int coarser = n - (full ? 4 : 1);
        const int minimum = static_cast<int>(std::ceil(c.sweepDegrees / 90.0f - 1e-4f));
        if (coarser >= minimum && coarser > 0) {
            EXPECT_GT(sagitta(coarser), 0.25f) << c.name << ": finer than needed";
        }
        if (full) {
            EXPECT_EQ(n % 4, 0) << c.name << ": a circle keeps its extreme points";
        }
    }
}

TEST(Tessellate, StrokesHaveTheirWidthAndFadeHairlines) {
    DrawList list;
    list.setFeatherWidth(0.0f);
    strokeLine(list, {0, 0}, {100, 0}, 4.0f, Color::white());
    EXPECT_NEAR(coveredArea(list), 400.0f, 1e-2f);
    list.clear();
    list.setFeatherWidth(0.0f);
    strokeLine(list, {0, 0}, {100, 0}, 0.25f, Color::white());
    // Thinner than a pixel: drawn one pixel wide at a quarter of the alpha.
    EXPECT_NEAR(coveredArea(list), 100.0f, 1e-2f);
    for (const DrawVertex& v : list.vertices()) EXPECT_EQ(v.color.a, PackedColor::channel(0.25f));
    list.clear();
    list.setFeatherWidth(0.0f);
    const std::vector<Vec2> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    strokePolyline(list, square, 2.0f, Color::white(), LineCap::Butt, true);
    EXPECT_NEAR(coveredArea(list), 12 * 12 - 8 * 8, 1e-2f) << "mitred corners close the outline";
}

TEST(Tessellate, DegenerateInputDrawsNothing) {
    DrawList list;
    const std::vector<Vec2> line{{0, 0}, {10, 0}, {20, 0}};
    const std::vector<Vec2> repeated{{5, 5}, {5, 5}, {5, 5}, {5, 5}};
    fillPolygon(list, line, Color::white());
    fillPolygon(list, repeated, Color::white());
    fillRect(list, {0, 0, -5, 10}, Color::white());
    fillCircle(list, {0, 0}, 0.0f, Color::white());
    fillRing(list, {0, 0}, 10, 5, 0, 360, Color::white());
    strokeLine(list, {1, 1}, {1, 1}, 3, Color::white());
    EXPECT_TRUE(list.indices().empty());
}

// A fan around a point of its own outline (a pie slice's centre, a radial wipe's middle) must
// not join that point to itself: SDL's software renderer reads such a flat triangle, after a
// real one sharing two corners, as an empty rectangle and paints neither.
TEST(Tessellate, FansAroundAPointOfTheirOutlineHaveNoFlatTriangles) {
    struct Case {
        const char* name;
        std::function<void(DrawList&)> draw;
        float area;
    };
    const float r = 150.0f;
    const Case cases[] = {
        {"pie slice", [&](DrawList& l) { fillPie(l, {640, 360}, r, 0, 60, Color::white()); }, kPi * r * r / 6},
        {"pie slice wider than a half turn", [&](DrawList& l) { fillPie(l, {640, 360}, r, 30, 200, Color::white()); },
         kPi * r * r * 200 / 360},
        {"radial wipe", [](DrawList& l) { fillRectRadial(l, {0, 0, 100, 100}, 0.25f, 90, true, Color::white()); }, 2500},
        {"outlined slice on an image's mapping",
         [](DrawList& l) {
             l.setFeatherWidth(1.0f);
             l.setTransform(Transform2D::translation({640, 360}) * Transform2D::scaling({300, 300}));
             drawVectorShape(l, VectorShape::ring(0, 0.5f, 0, 60, Color::white()).withOutline(0.012f, Color::black()));
         },
         0.0f},  // the outline overlaps the fill: no area to compare
    };
    for (const Case& c : cases) {
        DrawList list;
        list.setFeatherWidth(0.0f);
        c.draw(list);
        const auto& v = list.vertices();
        const auto& i = list.indices();
        int flat = 0;
        for (std::size_t k = 0; k + 2 < i.size(); k += 3) {
            if (triangleArea(v[i[k]].position, v[i[k + 1]].position, v[i[k + 2]].position) < 1e-4f) ++flat;
        }
        EXPECT_EQ(flat, 0) << c.name;
        if (c.area > 0.0f) {
            EXPECT_NEAR(coveredArea(list), c.area, c.area * 0.01f) << c.name;
        }
    }
}

TEST(Tessellate, VectorShapesTintAndOffset) {
    DrawList list;
    list.setFeatherWidth(0.0f);
    drawVectorShape(list, VectorShape::circle(10, Color(1, 1, 1, 1)).at({100, 0}), Color(1, 0, 0, 0.5f));
    float minX = 1e9f;
    for (const DrawVertex& v : list.vertices()) {
        minX = std::min(minX, v.position.x);
        EXPECT_EQ(v.color, PackedColor(Color(1, 0, 0, 0.5f)));
    }
    EXPECT_NEAR(minX, 90.0f, 1e-3f);
    list.clear();
    list.setFeatherWidth(0.0f);
    drawVectorShape(list, VectorShape::polyline({{0, 0}, {10, 0}, {10, 10}}, 2.0f, Color::white()));
    EXPECT_GT(coveredArea(list), 40.0f) << "an open line is stroked, not filled";
    EXPECT_LT(coveredArea(list), 50.0f);
}

namespace {

// Alpha summed over the covered area: what a line or a fringe adds to the picture.
float alphaCoverage(const DrawList& list) {
    float total = 0.0f;
    const auto& v = list.vertices();
    const std::vector<std::uint32_t> i = list.absoluteIndices();
    for (std::size_t k = 0; k + 2 < i.size(); k += 3) {
        const DrawVertex &a = v[i[k]], &b = v[i[k + 1]], &c = v[i[k + 2]];
        const float alpha = (a.color.unpacked().a + b.color.unpacked().a + c.color.unpacked().a) / 3.0f;
        total += triangleArea(a.position, b.position, c.position) * alpha;
    }
    return total;
}

int transparentVertices(const DrawList& list) {
    int count = 0;
    for (const DrawVertex& v : list.vertices()) count += v.color.a == 0 ? 1 : 0;
    return count;
}

}  // namespace

TEST(Tessellate, StrokesKeepTheirCoverageWithAFringe) {
    struct Case {
        float width;
        float coverage;  // per unit of length
        std::size_t verticesPerPoint;
    };
    const Case cases[] = {
        {0.5f, 0.5f, 3},  // a hairline: one pixel at half alpha, all fringe
        {1.0f, 1.0f, 3},  // exactly a fringe wide: no opaque core left
        {1.4f, 1.4f, 3},  // a core under a quarter of a pixel: drawn as a wider tent of the same alpha
        {1.6f, 1.6f, 4},
        {3.0f, 3.0f, 4},
    };
    for (const Case& c : cases) {
        DrawList list;
        list.setFeatherWidth(1.0f);
        strokeLine(list, {0, 0}, {100, 0}, c.width, Color::white());
        EXPECT_NEAR(alphaCoverage(list), 100.0f * c.coverage, 0.5f) << "width " << c.width;
        EXPECT_EQ(list.vertices().size(), 2 * c.verticesPerPoint) << "width " << c.width;
        EXPECT_EQ(coverCount(list, {50, 0.1f}), 1) << "width " << c.width << ": nothing painted twice";
    }
    // A coreless round cap still closes the line's end.
    DrawList capped;
    capped.setFeatherWidth(1.0f);
    strokeLine(capped, {0, 0}, {100, 0}, 1.0f, Color::white(), LineCap::Round);
    EXPECT_EQ(coverCount(capped, {100.3f, 0.0f}), 1);
    EXPECT_EQ(coverCount(capped, {-0.3f, 0.0f}), 1);
}

TEST(Tessellate, AnOpaqueOutlineHidesTheFillsFringe) {
    struct Case {
        const char* name;
        float outlineWidth;
        Color outline;
        bool fillFringe;
        int transparentVertices;
    };
    // Cut apart, the outline's own fringe has two transparent rings of 4 corners and the
    // fill's adds one more; cut as one mesh, the outside ring is the only transparent one.
    const Case cases[] = {
        {"wide opaque outline", 3.0f, Color::black(), false, 4},
        {"one and a half fringes wide", 1.5f, Color::black(), false, 4},
        {"thinner than one and a half fringes", 1.2f, Color::black(), true, 4},
        {"a hairline", 0.8f, Color::black(), true, 12},
        {"translucent outline", 3.0f, Color(0, 0, 0, 0.5f), true, 12},
    };
    for (const Case& c : cases) {
        DrawList list;
        list.setFeatherWidth(1.0f);
        EXPECT_EQ(outlineHidesFillEdge(list, c.outlineWidth, c.outline), !c.fillFringe) << c.name;
        drawVectorShape(list, VectorShape::rectangle({100, 50}, Color(1, 0, 0, 1)).withOutline(c.outlineWidth, c.outline));
        EXPECT_EQ(transparentVertices(list), c.transparentVertices) << c.name;
        EXPECT_EQ(list.featherWidth(), 1.0f) << c.name << ": the fringe is back on for what follows";
        EXPECT_GE(coverCount(list, {0, 0}), 1) << c.name;
    }
    // The outline's width counts on screen: scaled up, a thin one hides the edge.
    DrawList scaled;
    scaled.setFeatherWidth(1.0f);
    scaled.setTransform(Transform2D::scaling({72, 72}));
    EXPECT_TRUE(outlineHidesFillEdge(scaled, 0.022f, Color::black()));
    scaled.setTransform(Transform2D::scaling({36, 36}));
    EXPECT_FALSE(outlineHidesFillEdge(scaled, 0.022f, Color::black()));
}

TEST(Tessellate, AnOpaqueConvexFillAndItsOutlineAreCutAsOneMesh) {
    const Rect rect{0, 0, 100, 50};
    auto corners = [](const Rect& r) {
        return std::vector<Vec2>{{r.left(), r.bottom()}, {r.right(), r.bottom()}, {r.right(), r.top()}, {r.left(), r.top()}};
    };
    struct Case {
        const char* name;
        std::vector<Vec2> points;
        Paint fill;
        Color outline;
        bool oneMesh;
    };
    const Case cases[] = {
        {"opaque box", corners(rect), Color(1, 0, 0, 1), Color::black(), true},
        {"opaque gradient", corners(rect), Paint::linear({0, 0}, Color(1, 0, 0, 1), {0, 50}, Color(0, 0, 1, 1)),
         Color::black(), true},
        {"concave", {{0, 0}, {100, 0}, {100, 20}, {30, 20}, {30, 50}, {0, 50}}, Color(1, 0, 0, 1), Color::black(), false},
        {"translucent fill", corners(rect), Color(1, 0, 0, 0.5f), Color::black(), false},
        {"translucent outline", corners(rect), Color(1, 0, 0, 1), Color(0, 0, 0, 0.5f), false},
        {"narrower than its outline", corners({0, 0, 2, 50}), Color(1, 0, 0, 1), Color::black(), false},
    };
    for (const Case& c : cases) {
        DrawList list;
        list.setFeatherWidth(1.0f);
        fillOutlined(list, c.points, c.fill, 3.0f, c.outline);
        // Just inside the left edge, under the outline's opaque core: apart, the fill lies under it.
        const int under = coverCount(list, {0.5f, 10});
        if (c.oneMesh) {
            EXPECT_EQ(under, 1) << c.name;
            EXPECT_EQ(coverCount(list, {50, 10}), 1) << c.name;
            // Four points, each with an outer fringe, two core edges and the fill's edge.
            EXPECT_EQ(list.vertices().size(), 16u) << c.name;
            EXPECT_EQ(transparentVertices(list), 4) << c.name;
            // As much shows as of the fill and outline cut apart: the box grown by half the
            // outline, and half the outer fringe.
            EXPECT_NEAR(alphaCoverage(list), 103.0f * 53.0f, 2.0f) << c.name;
        } else {
            EXPECT_GE(under, 2) << c.name;
        }
    }
}

TEST(Tessellate, AnOutlineOneMeshWithItsFillShadesIntoTheFillWhereTheOutlineEnds) {
    DrawList list;
    list.setFeatherWidth(1.0f);
    const std::vector<Vec2> box{{0, 0}, {100, 0}, {100, 50}, {0, 50}};
    fillOutlined(list, box, Color(1, 0, 0, 1), 3.0f, Color::black());
    // The outline's core reaches 1 pixel either side of the edge, its fringes 1 more: the fill
    // starts 2 pixels inside the edge, the outline's transparent edge 2 pixels outside.
    for (const DrawVertex& v : list.vertices()) {
        const float inside = std::min({v.position.x, 100.0f - v.position.x, v.position.y, 50.0f - v.position.y});
        if (v.color == PackedColor(Color(1, 0, 0, 1))) {
            EXPECT_NEAR(inside, 2.0f, 1e-4f);
        } else if (v.color.a == 0) {
            EXPECT_NEAR(inside, -2.0f, 1e-4f);
        } else {
            EXPECT_EQ(v.color, PackedColor(Color::black()));
            EXPECT_NEAR(std::fabs(inside), 1.0f, 1e-4f);
        }
    }
}
