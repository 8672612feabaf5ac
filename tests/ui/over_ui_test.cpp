/*
 * Checks when the pointer counts as being over the UI, and which canvas gets a press where two
 * overlap. The tests move the pointer, run a frame and then ask the engine's input, so the answer
 * goes through the same hit testing as in a running app. They cover hidden, disabled, see-through
 * and clipped widgets, and a screen larger than the reference size. Positions are screen pixels
 * counted from the bottom-left corner.
 */
#include "ui_fixture.h"

#include "platform/ui/rect_mask.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::ui;
using uitest::UiScene;

namespace {

// The frame between the move and the question lets changes made just before the call, such as a
// disabled image, take part in the answer.
bool overUiAt(UiScene& scene, Vec2 at) {
    scene.engine.input().injectPointerMove(at);
    scene.frame();
    return scene.engine.input().isPointerOverUi();
}

TEST(PointerOverUi, OnlyRaycastTargetsThatArePaintedAndReachableCount) {
    UiScene scene;
    Image& icon = createImage(scene.root(), "Icon", Place::at(anchor::kTopLeft, {20, -20}, {100, 100}), Color::white());
    Label& caption = createLabel(scene.root(), "Caption", Place::at(anchor::kBottomLeft, {0, 0}, {300, 60}), "Gold");
    scene.frame();

    EXPECT_TRUE(overUiAt(scene, {70, 650}));   // on the icon
    EXPECT_FALSE(overUiAt(scene, {640, 360})); // open battlefield
    EXPECT_FALSE(overUiAt(scene, {50, 30}));   // a label does not catch the pointer
    caption.setRaycastTarget(true);
    EXPECT_TRUE(overUiAt(scene, {50, 30}));

    // From here each switch is turned off and back on before the next one, so a miss has a single
    // cause. The icon covers x 20..120 and y 600..700, which puts (70, 650) at its centre.
    icon.gameObject().setActive(false);
    EXPECT_FALSE(overUiAt(scene, {70, 650}));
    icon.gameObject().setActive(true);
    icon.setEnabled(false);
    EXPECT_FALSE(overUiAt(scene, {70, 650}));
    icon.setEnabled(true);

    // A panel that lets the pointer through, and a switched-off canvas.
    Panel& panel = icon.gameObject().addComponent<Panel>();
    panel.setBlocksRaycasts(false);
    EXPECT_FALSE(overUiAt(scene, {70, 650}));
    panel.setBlocksRaycasts(true);
    EXPECT_TRUE(overUiAt(scene, {70, 650}));
    scene.canvas->setEnabled(false);
    EXPECT_FALSE(overUiAt(scene, {70, 650}));
}

TEST(PointerOverUi, ClippedPartsOfAScrollViewDoNotCount) {
    UiScene scene;
    ScrollView& view = createScrollView(scene.root(), "List", Place::centered({400, 200}), true, false, Color::clear());
    // The view's own background would catch the pointer anywhere in the viewport, so it is
    // switched off to leave the item as the only target.
    view.gameObject().getComponent<Image>()->setRaycastTarget(false);
    view.content()->setSizeDelta({1200, 0});
    // An item of the list that reaches past the viewport's right edge (x 840).
    createImage(view.content()->gameObject(), "Item", Place::at(anchor::kLeft, {300, 0}, {400, 100}), Color::white())
        .gameObject()
        .getComponent<RectTransform>()
        ->setPivot({0.0f, 0.5f});
    // The item starts 300 into the content, at x 440 + 300 = 740, and reaches to 1140. Both probes
    // below are therefore on the item, and only the clip at 840 separates them.
    scene.frame();
    EXPECT_TRUE(overUiAt(scene, {800, 360}));   // inside the viewport
    EXPECT_FALSE(overUiAt(scene, {900, 360}));  // the hidden part
    const DrawList list = scene.paint();
    ASSERT_FALSE(list.commands().empty());
    EXPECT_TRUE(list.commands().back().state.clipped);
    EXPECT_EQ(list.commands().back().state.clip, Rect(440, 260, 400, 200));
}

TEST(PointerOverUi, FollowsTheCanvasScaleOnLargerScreens) {
    UiScene scene;
    scene.engine.setScreenSize({2560, 1440});
    createImage(scene.root(), "Corner", Place::at(anchor::kBottomLeft, {0, 0}, {100, 100}), Color::white());
    scene.frame();
    EXPECT_FLOAT_EQ(scene.canvas->scaleFactor(), 2.0f);
    // At scale 2 the 100-unit image covers 200 pixels, so 190 is inside and 210 is outside.
    // Without the scale, 190 would miss as well.
    EXPECT_TRUE(overUiAt(scene, {190, 190}));
    EXPECT_FALSE(overUiAt(scene, {210, 100}));
}

TEST(PointerOverUi, TheTopCanvasTakesThePress) {
    UiScene scene;
    int bottom = 0, top = 0;
    createButton(scene.root(), "Under", Place::centered({200, 80}), "Under").onClick().add([&] { ++bottom; });
    Canvas& overlay = createCanvas(scene.engine, "Overlay", 5);
    createButton(overlay.gameObject(), "Over", Place::centered({200, 80}), "Over").onClick().add([&] { ++top; });
    scene.frame();
    scene.press({640, 360});
    scene.release({640, 360});
    EXPECT_EQ(top, 1);
    EXPECT_EQ(bottom, 0);
    // Moves the overlay beneath the first canvas, so the same press must now reach the button that
    // was covered.
    overlay.setSortingOrder(-1);
    scene.press({640, 360});
    scene.release({640, 360});
    EXPECT_EQ(bottom, 1);
}

}  // namespace
