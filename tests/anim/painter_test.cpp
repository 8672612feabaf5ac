/*
 * Paints the test figure with FigurePainter and judges the result from what lands in the DrawList:
 * bounds, vertex colours and triangle counts. The fixture holds one skeleton and one list, and
 * paint() empties the list first, so a check sees a single painting. Tests reuse one painter
 * across calls, because its first paint cuts the meshes and later paints draw from the kept ones.
 * Parts are told apart by colour: the body is pure blue, the arm pure green and the hat a
 * half-transparent lilac.
 */
#include "test_figure.h"

#include "platform/anim/figure_painter.h"
#include "platform/anim/skeleton_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace platform;

namespace {

// Starts inside out so that the first vertex sets both corners. If nothing opaque is drawn, it
// stays inside out, with min above max.
struct Box {
    Vec2 min{1e9f, 1e9f};
    Vec2 max{-1e9f, -1e9f};
};
Box opaqueBounds(const DrawList& list) {
    Box b;
    for (const DrawVertex& v : list.vertices()) {
        // The hat's alpha is about 0.5, so it does not count; the box spans the opaque body and
        // arm.
        if (!v.color.opaque()) continue;
        b.min = {std::min(b.min.x, v.position.x), std::min(b.min.y, v.position.y)};
        b.max = {std::max(b.max.x, v.position.x), std::max(b.max.y, v.position.y)};
    }
    return b;
}

struct PainterFixture : ::testing::Test {
    std::shared_ptr<const SkeletonData> data = animtest::loadTestFigure();
    Skeleton skeleton{data};
    DrawList list;
    // The right-hand factor applies first: a unit becomes 90 pixels, then the origin moves to
    // (400, 100). The body's corner at (0.5, 2) lands on (445, 280).
    const Transform2D view = Transform2D::translation({400, 100}) * Transform2D::scaling({90, 90});

    void paint(FigurePainter& painter, const Transform2D& at) {
        list.clear();
        list.setTransform(at);
        painter.paint(list, skeleton);
    }
};

// drawSkeleton gives the reference. Only the outlines are compared, to within a pixel, so the two
// ways of drawing need not produce the same vertices.
TEST_F(PainterFixture, KeptMeshesDrawTheSameFigureAsFreshCuts) {
    list.setTransform(view);
    drawSkeleton(list, skeleton);
    const Box fresh = opaqueBounds(list);
    FigurePainter painter;
    paint(painter, view);
    const Box kept = opaqueBounds(list);
    EXPECT_NEAR(kept.min.x, fresh.min.x, 1.0f);
    EXPECT_NEAR(kept.min.y, fresh.min.y, 1.0f);
    EXPECT_NEAR(kept.max.x, fresh.max.x, 1.0f);
    EXPECT_NEAR(kept.max.y, fresh.max.y, 1.0f);
}

TEST_F(PainterFixture, KeptMeshesFollowTheFigureAndItsTint) {
    FigurePainter painter;
    paint(painter, view);
    // This has to be a copy, since the next paint() clears the list that holds these vertices.
    const std::vector<DrawVertex> first(list.vertices().begin(), list.vertices().end());
    paint(painter, Transform2D::translation({50, 0}) * view);
    // The loop below indexes the new list by the old size, so a mismatch must stop the test here.
    ASSERT_EQ(list.vertices().size(), first.size()) << "moving the figure reuses its meshes";
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_NEAR(list.vertices()[i].position.x, first[i].position.x + 50.0f, 1e-3f);
        EXPECT_NEAR(list.vertices()[i].position.y, first[i].position.y, 1e-3f);
    }
    // A slot tint reaches kept meshes too.
    const int body = data->findSlot("body");
    skeleton.setSlotColor(body, Color(1, 1, 1, 0.5f));
    paint(painter, view);
    bool halfBlue = false;
    for (const DrawVertex& v : list.vertices()) {
        const Color c = v.color.unpacked();
        // Blue (0, 0, 1, 1) times the tint (1, 1, 1, 0.5) gives (0, 0, 1, 0.5). The hat is about
        // as transparent, but its red of 0.5 keeps it from matching.
        halfBlue = halfBlue || (c.b > 0.99f && c.r < 0.01f && std::fabs(c.a - 0.5f) < 0.01f);
    }
    EXPECT_TRUE(halfBlue);
}

TEST_F(PainterFixture, AShapeBoundToAnotherBoneFollowsThatBone) {
    // The arm is a line from the arm bone to the hand bone; it is cut afresh each time.
    auto armTop = [&] {
        float top = -1e9f;
        for (const DrawVertex& v : list.vertices()) {
            const Color c = v.color.unpacked();
            if (c.g > 0.99f && c.r < 0.01f && c.a > 0.99f) top = std::max(top, v.position.y);
        }
        return top;
    };
    FigurePainter painter;
    paint(painter, view);
    const float before = armTop();
    skeleton.bonePose(skeleton.findBone("hand")).x = 1.0f;  // from 0.5 along the upright arm
    // The line above changes only the hand's local pose; the world transforms have to be worked
    // out again before the arm's line can reach the new place.
    skeleton.updateWorldTransforms();
    paint(painter, view);
    // The arm points straight up, so moving the hand from 0.5 to 1.0 along it raises the top by
    // half a unit, which is 45 pixels.
    EXPECT_NEAR(armTop() - before, 0.5f * 90.0f, 1.0f);
}

}  // namespace

namespace {

TEST_F(PainterFixture, KeptMeshesOffTheScreenAreSkipped) {
    const Rect screen{0, 0, 1280, 720};
    FigurePainter painter;
    // The shift is applied after the view and so counts in pixels: 3000 puts the figure's origin
    // at x 3400, far beyond the screen's 1280. The list is cleared first, so the count covers this
    // painting alone.
    auto trianglesAt = [&](float shift, const Rect* visible) {
        list.clear();
        list.setTransform(Transform2D::translation({shift, 0}) * view);
        painter.paint(list, skeleton, Color::white(), visible);
        return list.triangleCount();
    };
    const std::size_t whole = trianglesAt(0.0f, &screen);  // cuts, and paints while cutting
    ASSERT_GT(whole, 0u);
    EXPECT_EQ(trianglesAt(0.0f, &screen), whole) << "kept meshes on the screen all paint";
    // Shapes that ride on other bones are cut afresh every frame and not skipped;
    // everything else of a figure far off the screen is.
    const std::size_t farRight = trianglesAt(3000.0f, &screen);
    EXPECT_LT(farRight, whole / 2);
    EXPECT_EQ(trianglesAt(-3000.0f, &screen), farRight);
    // Moved until only its leftmost pixel is on the screen, the figure still shows that much.
    trianglesAt(0.0f, &screen);
    // Measured on the unshifted figure painted just above. If its left edge were at 355, the shift
    // would be 924 and that edge would land on 1279, one pixel inside the screen.
    float left = 1e9f;
    for (const DrawVertex& v : list.vertices()) left = std::min(left, v.position.x);
    EXPECT_GT(trianglesAt(1279.0f - left, &screen), farRight) << "a mesh across the edge paints";
    EXPECT_EQ(trianglesAt(3000.0f, nullptr), whole) << "without a screen nothing is skipped";
}

TEST(FigurePainterTest, SwitchingToAnotherFigureDrawsTheOtherFigure) {
    auto tester = animtest::loadTestFigure();
    auto other = parseSkeletonJson(R"({"name":"dot","bones":[{"name":"root"}],"slots":[{"name":"s","bone":"root","attachment":"a"}],
        "skins":{"default":{"s":{"a":[{"type":"circle","radius":0.2,"color":"#ff00ff"}]}}},"animations":{}})", "dot.json");
    ASSERT_TRUE(other.ok()) << other.error;
    FigurePainter painter;
    DrawList list;
    list.setTransform(Transform2D::scaling({90, 90}));
    // Both skeletons are temporaries that may occupy the same address in turn, so an address alone
    // could not tell the painter that the figure has changed.
    painter.paint(list, Skeleton(tester));
    // Drops the first figure's vertices, so any blue found below must come from the second
    // painting.
    list.clear();
    painter.paint(list, Skeleton(other.data));
    bool magenta = false;
    bool blue = false;
    for (const DrawVertex& v : list.vertices()) {
        const Color c = v.color.unpacked();
        magenta = magenta || (c.r > 0.99f && c.b > 0.99f && c.g < 0.01f);
        blue = blue || (c.b > 0.99f && c.r < 0.01f && c.g < 0.01f);
    }
    EXPECT_TRUE(magenta);
    EXPECT_FALSE(blue);
}

}  // namespace
