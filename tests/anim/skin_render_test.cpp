/*
 * Checks which skin, tint and layer reach the draw list. The SkinFixture tests change a bare
 * Skeleton and draw it with drawSkeleton, while the later tests go through engine objects, with a
 * RenderSystem building the list where drawing is checked. What was drawn is read back with
 * seen(), which counts the vertices of one colour and averages their x. That works because the two
 * skins give the body different pure colours.
 */
#include "test_figure.h"

#include "platform/anim/skeleton_animation.h"
#include "platform/anim/skeleton_renderer.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/render_system.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Each colour stands for one thing in the test figure: blue is the default skin's body, red the
// red skin's body, green the arm and white a hat without its tint.
const Color kBlue = Color::hex(0x0000ff);
const Color kRed = Color::hex(0xff0000);
const Color kGreen = Color::hex(0x00ff00);
const Color kWhite = Color::hex(0xffffff);

// Alpha is left to the caller. The tolerance lets a channel of 0x80, which is 0.502, match 0.5.
bool sameRgb(Color a, Color b) {
    return std::fabs(a.r - b.r) < 0.01f && std::fabs(a.g - b.g) < 0.01f && std::fabs(a.b - b.b) < 0.01f;
}

// Opaque-ish vertices of one colour, and where they are on average.
struct ColourSeen {
    int count = 0;
    float meanX = 0.0f;
};
ColourSeen seen(const DrawList& list, Color colour) {
    ColourSeen s;
    for (const DrawVertex& v : list.vertices()) {
        const Color c = v.color.unpacked();
        // The cut-off at 0.2 drops nearly invisible vertices but would keep a half-transparent
        // part such as the hat.
        if (c.a < 0.2f || !sameRgb(c, colour)) continue;
        s.meanX += v.position.x;
        ++s.count;
    }
    // With no match the mean stays 0 and no division takes place, so a mean says something only
    // when count is above zero.
    if (s.count) s.meanX /= static_cast<float>(s.count);
    return s;
}

struct SkinFixture : ::testing::Test {
    std::shared_ptr<const SkeletonData> data = animtest::loadTestFigure();
    Skeleton skeleton{data};
    DrawList list;

    void draw() {
        list.clear();
        list.setTransform(Transform2D::scaling({100.0f, 100.0f}));  // a unit is 100 pixels
        drawSkeleton(list, skeleton);
    }
};

TEST_F(SkinFixture, SkinSwapChangesWhatIsDrawnAndOnlyInThePartAsked) {
    draw();
    EXPECT_GT(seen(list, kBlue).count, 0);
    EXPECT_EQ(seen(list, kRed).count, 0);

    // The red skin's hat is yellow, not red, so red vertices could only come from the body, which
    // belongs to another part.
    ASSERT_TRUE(skeleton.setSkin("red", "head"));
    draw();
    EXPECT_EQ(seen(list, kRed).count, 0) << "the body is not part of the head";
    EXPECT_GT(seen(list, kBlue).count, 0);
    EXPECT_EQ(skeleton.slotSkin(data->findSlot("hat")).name, "red");

    // Without a part name the skin goes to the whole figure. It has no entry for the arm, which is
    // why green must still appear.
    ASSERT_TRUE(skeleton.setSkin("red"));
    draw();
    EXPECT_GT(seen(list, kRed).count, 0);
    EXPECT_EQ(seen(list, kBlue).count, 0);
    EXPECT_GT(seen(list, kGreen).count, 0) << "a slot the skin does not cover falls back to the default skin";

    ASSERT_TRUE(skeleton.setSkin("default"));
    draw();
    EXPECT_GT(seen(list, kBlue).count, 0);
}

TEST_F(SkinFixture, MissingSkinOrPartIsLoggedAndChangesNothing) {
    // Puts the figure in a mixed state first, body part red and hat default, so that a failed call
    // which reset or spread a skin would show.
    skeleton.setSkin("red", "body");
    LogCapture log;
    EXPECT_FALSE(skeleton.setSkin("gold"));
    EXPECT_FALSE(skeleton.setSkin("gold", "head"));
    EXPECT_FALSE(skeleton.setSkin("red", "tail"));
    // Both requests for the missing skin are logged, with a part and without.
    EXPECT_EQ(log.count("no skin named \"gold\""), 2u);
    EXPECT_TRUE(log.contains("no part named \"tail\""));
    // The arm reports "red" although that skin has no arm attachment: slotSkin tells which skin
    // was assigned, not where the drawn attachment is found.
    for (const char* slot : {"body", "arm"}) EXPECT_EQ(skeleton.slotSkin(data->findSlot(slot)).name, "red") << slot;
    EXPECT_EQ(skeleton.slotSkin(data->findSlot("hat")).name, "default");
}

TEST_F(SkinFixture, SetupPoseRestoresSlotsAndTheSlotTintApplies) {
    const int hat = data->findSlot("hat");
    // Empties the slot and changes its tint, so the reset below has two separate things to
    // restore.
    skeleton.setSlotAttachmentName(hat, kNoAttachment);
    skeleton.setSlotColor(hat, kGreen);
    skeleton.setSlotsToSetupPose();
    EXPECT_EQ(skeleton.slotAttachmentName(hat), data->findAttachmentName("hat"));
    draw();
    // The hat is white, tinted by its half-transparent lilac setup colour.
    bool tintedHat = false;
    for (const DrawVertex& v : list.vertices()) {
        const Color c = v.color.unpacked();
        // White times the setup colour #8080ff80 gives about (0.5, 0.5, 1) with alpha 0.5, hence
        // the window from 0.45 to 0.55.
        tintedHat = tintedHat || (sameRgb(c, Color(0.5f, 0.5f, 1.0f)) && c.a > 0.45f && c.a < 0.55f);
    }
    EXPECT_TRUE(tintedHat);
    EXPECT_EQ(seen(list, kWhite).count, 0);
}

TEST(SkeletonRendererTest, DrawsOnItsLayerAndOrderAndMirrorsWithAHalfTurnAboutY) {
    Engine engine;
    RenderSystem& render = engine.addSystem<RenderSystem>(engine);
    GameObject& object = engine.createObject("figure");
    object.addComponent<SkeletonAnimation>(animtest::loadTestFigure());
    auto& renderer = object.addComponent<SkeletonRenderer>();
    renderer.setSortingLayerName("Player");
    renderer.setOrderInLayer(7);
    engine.runFrame(0.02);
    render.buildDrawList();
    const DrawList& list = render.drawList();
    ASSERT_FALSE(list.commands().empty());
    EXPECT_EQ(list.commands().front().state.sortingLayer, sorting_layer::kPlayer);
    EXPECT_EQ(list.commands().front().state.order, 7);
    // The arm stands to the right of the body's centre while the figure faces right.
    EXPECT_GT(seen(list, kGreen).meanX, seen(list, kBlue).meanX + 1.0f);

    // The arm sits 0.5 to the right of the body's centre; negating x puts it as far to the left,
    // so the comparison below changes sides.
    object.transform().setLocalEulerAngles({0.0f, 180.0f, 0.0f});
    // No frame runs after the turn, so rebuilding the list must by itself pick up the object's new
    // transform.
    render.buildDrawList();
    EXPECT_LT(seen(render.drawList(), kGreen).meanX, seen(render.drawList(), kBlue).meanX - 1.0f);
}

TEST(SkeletonRendererTest, ReinitialiseKeepsSkinsAndTheTrackButDropsHandTurns) {
    Engine engine;
    auto& figure = engine.createObject("figure").addComponent<SkeletonAnimation>(animtest::loadTestFigure());
    figure.setAnimation("Run", true);
    figure.setSkin("red");
    // Holds the arm at 0 degrees in figure space. If this outlived initialize(), the world
    // rotation checked at the end would be 0.
    figure.setBoneRotation("arm", 0.0f, BoneSpace::Figure);
    engine.runFrames(3, 0.1);
    figure.initialize();
    EXPECT_EQ(figure.currentAnimationName(), "Run");
    EXPECT_EQ(figure.skeleton().slotSkin(0).name, "red");
    const Skeleton& s = figure.posedSkeleton();
    // Run climbs to 45 degrees over one second, so 0.3 s gives 13.5 on top of the setup 90, or
    // 103.5. This also shows that the track time was kept.
    EXPECT_NEAR(s.bonePose(s.findBone("arm")).rotation, 90.0f + 45.0f * 0.3f, 1e-3f);
    // Run leaves the body unturned, so the arm's world angle equals its local one.
    EXPECT_NEAR(s.boneWorldRotation(s.findBone("arm")), 90.0f + 45.0f * 0.3f, 1e-3f);
}

}  // namespace
