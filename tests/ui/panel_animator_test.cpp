#include "ui_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;
using namespace platform::ui;
using uitest::UiScene;

namespace {

// An ability offer panel with the standard open/close animator (0.25 s open,
// 0.2 s close, from 0.6 scale), in a game paused at time scale 0.
struct PausedPanelScene : UiScene {
    Panel* panel = nullptr;
    PanelAnimator* animator = nullptr;
    int clicks = 0;
    PausedPanelScene(bool hideWhenClosed = false) {
        panel = &createPanel(root(), "GetSkillsUI", Place::centered({600, 400}), Color::hex(0x202833));
        animator = &panel->gameObject().addComponent<PanelAnimator>();
        animator->useOpenClose(0.25f, 0.2f, 0.6f, hideWhenClosed);
        createButton(panel->gameObject(), "Pick", Place::centered({200, 80}), "Pick").onClick().add([this] { ++clicks; });
        engine.setTimeScale(0.0f);
        frame();
    }
    Vec2 scale() const { return panel->transform().localScale().xy(); }
};

TEST(PanelAnimatorTriggers, OpenAndCloseRunOnTheUnscaledClockWhilePaused) {
    PausedPanelScene scene;
    const double pausedAt = scene.engine.time().time;
    EXPECT_EQ(scene.animator->currentState(), "Shown");

    ASSERT_TRUE(scene.animator->setTrigger("Open"));
    // The first instant is applied at once: no full-size frame before the animation.
    EXPECT_EQ(scene.animator->currentState(), "Open");
    EXPECT_FLOAT_EQ(scene.scale().x, 0.6f);
    EXPECT_FLOAT_EQ(scene.panel->alpha(), 0.0f);

    scene.frame(6);  // 0.1 s
    EXPECT_TRUE(scene.animator->isPlaying());
    EXPECT_GT(scene.panel->alpha(), 0.0f);
    EXPECT_LT(scene.panel->alpha(), 1.0f);
    scene.frame(9);  // 0.25 s
    EXPECT_FALSE(scene.animator->isPlaying());
    EXPECT_FLOAT_EQ(scene.scale().x, 1.0f);
    EXPECT_FLOAT_EQ(scene.panel->alpha(), 1.0f);
    EXPECT_EQ(scene.engine.time().time, pausedAt);  // game time never moved

    ASSERT_TRUE(scene.animator->setTrigger("Close"));
    // A closing panel takes no more presses.
    scene.press({640, 360});
    scene.release({640, 360});
    EXPECT_EQ(scene.clicks, 0);
    scene.frame(12);  // 0.2 s from the trigger, with the two frames above
    EXPECT_FALSE(scene.animator->isPlaying());
    EXPECT_FLOAT_EQ(scene.panel->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(scene.scale().x, 0.6f);
    EXPECT_TRUE(scene.panel->gameObject().activeSelf());  // the game hides it when it likes
    EXPECT_FALSE(scene.engine.input().isPointerOverUi());   // invisible, so the battlefield gets the pointer

    ASSERT_TRUE(scene.animator->setTrigger("Open"));
    scene.frame(15);
    scene.press({640, 360});
    scene.release({640, 360});
    EXPECT_EQ(scene.clicks, 1);
}

TEST(PanelAnimatorTriggers, HidingAtTheEndAndShowingAgainStartsFromTheEntryState) {
    PausedPanelScene scene(true);
    std::vector<std::string> finished;
    scene.animator->onStateFinished().add([&](const std::string& s) { finished.push_back(s); });
    scene.animator->setTrigger("Close");
    scene.frame(13);
    EXPECT_FALSE(scene.panel->gameObject().activeSelf());
    EXPECT_EQ(finished, (std::vector<std::string>{"Close"}));

    // Triggers on a hidden panel do nothing; showing it again puts it in the entry state.
    EXPECT_FALSE(scene.animator->setTrigger("Open"));
    scene.panel->gameObject().setActive(true);
    EXPECT_EQ(scene.animator->currentState(), "Shown");
    EXPECT_FLOAT_EQ(scene.panel->alpha(), 1.0f);
    EXPECT_TRUE(scene.animator->setTrigger("Open"));
    EXPECT_FLOAT_EQ(scene.panel->alpha(), 0.0f);
}

TEST(PanelAnimatorTriggers, UnknownTriggersAndStateBoundTransitions) {
    PausedPanelScene scene;
    EXPECT_FALSE(scene.animator->setTrigger("Spin"));
    EXPECT_EQ(scene.animator->currentState(), "Shown");

    // A transition that only leaves one state.
    scene.animator->addState("Wobble", PanelClip{{{1, 1}, 1}, {{1.2f, 1.2f}, 1}, 0.1f});
    scene.animator->addTransition("Wobble", "Wobble", "Open");
    EXPECT_FALSE(scene.animator->setTrigger("Wobble"));
    scene.animator->setTrigger("Open");
    EXPECT_TRUE(scene.animator->setTrigger("Wobble"));
    EXPECT_EQ(scene.animator->currentState(), "Wobble");
}

TEST(PanelAnimatorTriggers, GameTimeAnimatorsStandStillWhilePaused) {
    PausedPanelScene scene;
    scene.animator->setUsesGameTime(true);
    scene.animator->setTrigger("Open");
    scene.frame(30);
    EXPECT_TRUE(scene.animator->isPlaying());
    EXPECT_FLOAT_EQ(scene.panel->alpha(), 0.0f);
    scene.engine.setTimeScale(1.0f);
    scene.frame(16);
    EXPECT_FALSE(scene.animator->isPlaying());
}

TEST(PanelEasing, CurvesStartAtZeroAndEndAtOne) {
    for (Ease e : {Ease::Linear, Ease::OutCubic, Ease::InCubic, Ease::InOutCubic, Ease::OutBack, Ease::InBack}) {
        EXPECT_NEAR(ease(e, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(ease(e, 1.0f), 1.0f, 1e-6f);
        EXPECT_NEAR(ease(e, 2.0f), 1.0f, 1e-6f);  // clamped
    }
    EXPECT_GT(ease(Ease::OutBack, 0.8f), 1.0f);  // the overshoot that makes panels pop
}

}  // namespace
