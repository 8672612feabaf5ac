/*
 * Paints partly filled images and measures the triangles that come out, instead of comparing
 * pictures. FillScene shows a 200 x 200 image, so a whole fill covers 40000 square units and a
 * quarter 10000. The helper coverage() adds up the area and finds the bounding box: the area shows
 * how much was filled, and the box shows which part. In these coordinates y grows upwards, so the
 * upper half starts at y 360.
 */
#include "ui_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform;
using namespace platform::ui;
using uitest::UiScene;

namespace {

// Stays at zero area when nothing is painted, which is what an empty fill is expected to give.
struct Coverage {
    float area = 0.0f;
    Rect bounds;
};

// The area and bounding box of the triangles painted (no edge fringe: feather 0).
Coverage coverage(const DrawList& list) {
    Coverage c;
    bool first = true;
    Vec2 lo, hi;
    const auto& v = list.vertices();
    const auto& idx = list.absoluteIndices();
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
        const Vec2 a = v[idx[i]].position, b = v[idx[i + 1]].position, d = v[idx[i + 2]].position;
        // Half the cross product of two edges: corners (0, 0), (100, 0) and (0, 100) give 100 *
        // 100 * 0.5 = 5000. The absolute value makes the winding irrelevant. Overlapping triangles
        // are counted twice, so painting a part more than once shows up as too much area.
        c.area += std::fabs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y)) * 0.5f;
        for (const Vec2 p : {a, b, d}) {
            // The first corner starts both ends of the box. Starting from a default point could
            // stretch the box to a place where nothing was painted.
            if (first) {
                lo = hi = p;
                first = false;
            }
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
    }
    c.bounds = Rect::fromCorners(lo, hi);
    return c;
}

// A 200 x 200 image centred on the screen: x 540..740, y 260..460.
struct FillScene : UiScene {
    Image* image = nullptr;
    FillScene() {
        image = &createImage(root(), "Fill", Place::centered({200, 200}), Color::white());
        image->setFilled(true);
        frame();
    }
};

void expectRect(const Rect& got, const Rect& want, float tolerance = 0.01f) {
    EXPECT_NEAR(got.x, want.x, tolerance);
    EXPECT_NEAR(got.y, want.y, tolerance);
    EXPECT_NEAR(got.width, want.width, tolerance);
    EXPECT_NEAR(got.height, want.height, tolerance);
}

// The last member is the quarter of the image that a fill of 0.25 must cover, in screen units.
struct RadialCase {
    const char* name;
    FillOrigin origin;
    bool clockwise;
    Rect quarter;
};

TEST(ImageFill, RadialQuarterCoversTheQuarterItSweeps) {
    const RadialCase cases[] = {
        {"top, clockwise: top right", FillOrigin::Top, true, {640, 360, 100, 100}},
        {"top, counter-clockwise: top left", FillOrigin::Top, false, {540, 360, 100, 100}},
        {"right, clockwise: bottom right", FillOrigin::Right, true, {640, 260, 100, 100}},
        {"bottom, clockwise: bottom left", FillOrigin::Bottom, true, {540, 260, 100, 100}},
        {"left, clockwise: top left", FillOrigin::Left, true, {540, 360, 100, 100}},
    };
    for (const RadialCase& c : cases) {
        SCOPED_TRACE(c.name);
        FillScene scene;
        scene.image->setFillMethod(FillMethod::Radial360);
        scene.image->setFillOrigin(c.origin);
        scene.image->setFillClockwise(c.clockwise);
        scene.image->setFillAmount(0.25f);
        const Coverage got = coverage(scene.paint());
        // The area is the same for every origin and direction, so it cannot tell one quarter from
        // another; the box in the next check does.
        EXPECT_NEAR(got.area, 100.0f * 100.0f, 1.0f);
        expectRect(got.bounds, c.quarter);
    }
}

TEST(ImageFill, AmountsFromNothingToWhole) {
    struct Case {
        FillMethod method;
        float amount;
        float area;
    };
    // Amounts outside the range are included: 1.5 fills no more than the whole image, and NaN,
    // which compares false with every number, has to count as nothing.
    const Case cases[] = {
        {FillMethod::Horizontal, 0.0f, 0.0f},       {FillMethod::Horizontal, 0.25f, 10000.0f},
        {FillMethod::Horizontal, 0.5f, 20000.0f},   {FillMethod::Horizontal, 1.0f, 40000.0f},
        {FillMethod::Radial360, 0.0f, 0.0f},        {FillMethod::Radial360, 0.5f, 20000.0f},
        {FillMethod::Radial360, 1.0f, 40000.0f},    {FillMethod::Radial360, std::nanf(""), 0.0f},
        {FillMethod::Vertical, 1.5f, 40000.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.method) << " at " << c.amount);
        FillScene scene;
        scene.image->setFillMethod(c.method);
        scene.image->setFillAmount(c.amount);
        EXPECT_NEAR(coverage(scene.paint()).area, c.area, 1.0f);
    }
}

TEST(ImageFill, HorizontalAndVerticalFillsGrowFromTheirOrigin) {
    struct Case {
        FillMethod method;
        FillOrigin origin;
        Rect part;
    };
    // A quarter of 200 is a strip of 50. From the right it starts at x 740 - 50 = 690, and from
    // the top at y 460 - 50 = 410; the other two start at the image's own corner.
    const Case cases[] = {
        {FillMethod::Horizontal, FillOrigin::Left, {540, 260, 50, 200}},
        {FillMethod::Horizontal, FillOrigin::Right, {690, 260, 50, 200}},
        {FillMethod::Vertical, FillOrigin::Bottom, {540, 260, 200, 50}},
        {FillMethod::Vertical, FillOrigin::Top, {540, 410, 200, 50}},
    };
    for (const Case& c : cases) {
        FillScene scene;
        scene.image->setFillMethod(c.method);
        scene.image->setFillOrigin(c.origin);
        scene.image->setFillAmount(0.25f);
        expectRect(coverage(scene.paint()).bounds, c.part);
    }
}

TEST(ImageFill, TexturedFillsShowTheMatchingPartOfTheTexture) {
    FillScene scene;
    scene.image->setTexture(7);
    scene.image->setFillMethod(FillMethod::Horizontal);
    scene.image->setFillAmount(0.5f);
    const DrawList list = scene.paint();
    ASSERT_FALSE(list.commands().empty());
    EXPECT_EQ(list.commands().front().state.texture, 7u);
    // The largest horizontal texture coordinate tells cutting from squeezing: a squeezed texture
    // would still reach 1.
    float maxU = 0.0f;
    for (const DrawVertex& v : list.vertices()) maxU = std::max(maxU, v.uv.x);
    EXPECT_NEAR(maxU, 0.5f, 1e-4f);  // the left half, not the whole texture squeezed
}

TEST(ImageFill, ShapesWipeRadiallyInsideTheirOutline) {
    FillScene scene;
    // The circle of radius 0.5 is scaled up to the image, so on screen its radius is 100. A
    // quarter of it is about 7854 square units.
    scene.image->setShape(VectorShape::circle(0.5f, Paint(Color::white())));
    scene.image->setFillMethod(FillMethod::Radial360);
    scene.image->setFillOrigin(FillOrigin::Top);
    scene.image->setFillAmount(0.25f);
    const Coverage quarter = coverage(scene.paint());
    // A quarter of a disc of radius 100, drawn as a polygon: within a percent.
    EXPECT_NEAR(quarter.area, kPi * 100.0f * 100.0f / 4.0f, kPi * 100.0f * 100.0f / 400.0f);
    expectRect(quarter.bounds, {640, 360, 100, 100}, 0.5f);  // the outline's points miss the very top

    scene.image->setFillAmount(0.75f);
    // About 23562 square units, with 314 allowed either way, which is one percent of the whole
    // disc.
    EXPECT_NEAR(coverage(scene.paint()).area, kPi * 100.0f * 100.0f * 0.75f, kPi * 100.0f * 100.0f / 100.0f);
}

TEST(ImageFill, ConcaveShapesAreCutWithoutLosingArea) {
    // An L of three 100 x 100 squares (outline in shape units, box 2 x 2).
    FillScene scene;
    // The inward corner at (0, 0) is also the centre of the radial wipe. The box of 2 x 2 units is
    // stretched over 200 x 200, so one unit is 100 on screen.
    VectorShape l = VectorShape::polygon({{-1, -1}, {1, -1}, {1, 0}, {0, 0}, {0, 1}, {-1, 1}}, Paint(Color::white()));
    l.size = {2, 2};
    scene.image->setShape(l);
    scene.image->setFillMethod(FillMethod::Radial360);
    scene.image->setFillOrigin(FillOrigin::Top);
    scene.image->setFillClockwise(true);
    scene.image->setFillAmount(0.25f);
    EXPECT_NEAR(coverage(scene.paint()).area, 0.0f, 1.0f);  // the top-right square is the missing one
    // Half a turn clockwise from the top passes the empty top-right square and then the
    // bottom-right one, which gives 100 * 100.
    scene.image->setFillAmount(0.5f);
    EXPECT_NEAR(coverage(scene.paint()).area, 10000.0f, 1.0f);
    // Just short of a whole turn, so the outline is still cut. The missing sliver is a wedge of
    // about 0.0063 radians beside the top, 100 high and 0.63 wide, or some 31 square units, which
    // fits within the 60 allowed.
    scene.image->setFillAmount(0.999f);
    EXPECT_NEAR(coverage(scene.paint()).area, 30000.0f, 60.0f);
}

TEST(ImageFill, PanelsFadeWhatIsInside) {
    UiScene scene;
    Panel& panel = createPanel(scene.root(), "Panel", Place::fill(), Color::clear());
    createImage(panel.gameObject(), "Icon", Place::centered({100, 100}), Color(1, 0, 0, 0.8f));
    panel.setAlpha(0.5f);
    scene.frame();
    const DrawList list = scene.paint();
    ASSERT_FALSE(list.vertices().empty());
    // The panel's alpha multiplies the image's own: 0.8 * 0.5 = 0.4. The last vertex is looked at
    // because the icon, being inside the panel, is painted after it.
    EXPECT_EQ(list.vertices().back().color.a, PackedColor::channel(0.4f));
}

}  // namespace
