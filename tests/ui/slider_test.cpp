/*
 * Checks sliders and scrollbars from both sides: pointer input that sets the value, and values set
 * in code that move the visuals. Input tests press at positions worked out from the widget's size
 * and inset, then compare the resulting value. The slider scene also records each value its
 * listener is told, which shows which changes are announced and which stay silent.
 */
#include "ui_fixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform;
using namespace platform::ui;
using uitest::UiScene;

namespace {

// A 400 x 40 slider centred on the screen; its handle area is inset by half the
// 20-wide handle, so values run from x 450 to x 830.
struct SliderScene : UiScene {
    Slider* slider = nullptr;
    std::vector<float> heard;
    SliderScene() {
        SliderStyle style;
        style.handleWidth = 20.0f;
        slider = &createSlider(root(), "Volume", Place::centered({400, 40}), style, 0.0f, 1.0f, 0.5f);
        slider->onValueChanged().add([this](float v) { heard.push_back(v); });
        frame();
    }
};

TEST(SliderInput, PressAndDragSetTheValue) {
    SliderScene scene;
    scene.press({545, 360});
    // The handle's centre travels 830 - 450 = 380, so pressing at 545 gives (545 - 450) / 380 =
    // 0.25.
    EXPECT_NEAR(scene.slider->value(), 0.25f, 1e-4f);
    scene.dragTo({545, 360}, {1000, 380}, 5);  // past the end: clamped
    EXPECT_FLOAT_EQ(scene.slider->value(), 1.0f);
    scene.release({1000, 380});
    EXPECT_FLOAT_EQ(scene.heard.back(), 1.0f);

    scene.slider->setInteractable(false);
    scene.press({545, 360});
    scene.release({545, 360});
    EXPECT_FLOAT_EQ(scene.slider->value(), 1.0f);
}

TEST(SliderValues, ClampedRoundedAndOnlyChangesAreHeard) {
    SliderScene scene;
    scene.heard.clear();
    scene.slider->setValue(0.5f);  // unchanged
    scene.slider->setValue(3.0f);
    scene.slider->setValueWithoutNotify(0.2f);
    scene.slider->setValue(std::nanf(""));
    // Two of the four calls are heard. 3.0 is clamped to 1, and NaN becomes 0, which differs from
    // the silently set 0.2 and so counts as a change.
    EXPECT_EQ(scene.heard, (std::vector<float>{1.0f, 0.0f}));

    scene.slider->setRange(0.0f, 10.0f);
    scene.slider->setWholeNumbers(true);
    scene.slider->setValue(6.6f);
    EXPECT_FLOAT_EQ(scene.slider->value(), 7.0f);
    EXPECT_FLOAT_EQ(scene.slider->normalizedValue(), 0.7f);
}

TEST(SliderVisuals, FillAndHandleFollowTheValueInEveryDirection) {
    const struct {
        SlideDirection direction;
        Vec2 fillMin, fillMax, handleAt;
    } cases[] = {
        {SlideDirection::LeftToRight, {0, 0}, {0.3f, 1}, {0.3f, 0}},
        {SlideDirection::RightToLeft, {0.7f, 0}, {1, 1}, {0.7f, 0}},
        {SlideDirection::BottomToTop, {0, 0}, {1, 0.3f}, {0, 0.3f}},
        {SlideDirection::TopToBottom, {0, 0.7f}, {1, 1}, {0, 0.7f}},
    };
    for (const auto& c : cases) {
        // A new scene for each case keeps a single Fill and a single Handle in the engine, so the
        // lookups by name below cannot find those of an earlier case.
        SliderScene scene;
        scene.slider->setDirection(c.direction);
        scene.slider->setValue(0.3f);
        const RectTransform* fill = scene.engine.find("Fill")->getComponent<RectTransform>();
        const RectTransform* handle = scene.engine.find("Handle")->getComponent<RectTransform>();
        EXPECT_NEAR(fill->anchorMin().x, c.fillMin.x, 1e-5f);
        EXPECT_NEAR(fill->anchorMin().y, c.fillMin.y, 1e-5f);
        EXPECT_NEAR(fill->anchorMax().x, c.fillMax.x, 1e-5f);
        EXPECT_NEAR(fill->anchorMax().y, c.fillMax.y, 1e-5f);
        EXPECT_NEAR(handle->anchorMin().x, c.handleAt.x, 1e-5f);
        EXPECT_NEAR(handle->anchorMin().y, c.handleAt.y, 1e-5f);
    }
}

TEST(ScrollbarInput, DraggingTheHandleAndPressingTheTrack) {
    UiScene scene;
    // 404 wide with a 2-pixel inset: the sliding area is x 440..840.
    Scrollbar& bar = createScrollbar(scene.root(), "Bar", Place::centered({404, 24}), SlideDirection::LeftToRight);
    bar.setSize(0.25f);
    scene.frame();
    // The handle covers x 440..540 at value 0; grab its middle and move 150.
    scene.press({490, 360});
    scene.dragTo({490, 360}, {640, 360}, 5);
    // The handle is 0.25 * 400 = 100 long, which leaves 300 of travel for values 0 to 1.
    EXPECT_NEAR(bar.value(), 150.0f / 300.0f, 1e-4f);
    scene.release({640, 360});
    // A press on the track beside the handle moves one handle length towards it.
    scene.press({820, 360});
    scene.release({820, 360});
    // The step is the bar's size added to the value, 0.5 + 0.25, and not 100 / 300 of the travel.
    // Holding the press until the next frame adds no second step.
    EXPECT_NEAR(bar.value(), 0.75f, 1e-4f);

    // Setting the steps rounds the current value at once: 0.75 lies halfway between 0.5 and 1 and
    // goes up.
    bar.setNumberOfSteps(3);  // 0, 0.5, 1
    EXPECT_FLOAT_EQ(bar.value(), 1.0f);
    bar.setValue(0.3f);
    EXPECT_FLOAT_EQ(bar.value(), 0.5f);
}

}  // namespace
