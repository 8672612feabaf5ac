// Drags that shoot and drags that do not; the shot's speed and direction follow the drag.

#include "archer/archer_world.h"

namespace archertest {
namespace {

// Drags the pointer across the archer's field, in world units, and reads the outcome from the
// arrows in flight and the player's flags. A drag becomes a shot if it is long enough and leans to
// the right; its length then sets the arrow's speed and its direction the line of flight. Later
// tests cover the timed triple shot, the states and screen areas where no aim may start, and the
// mouse. Rows looped inside one test share one world, so earlier arrows must be told apart or
// flown out first.
class ShotTest : public ArcherWorld {
protected:
    void SetUp() override {
        ArcherWorld::SetUp();
        field();
        archer();
    }
    const Vec2 kPress{-2.0f, 0.0f};
};

struct DragCase {
    const char* name;
    Vec2 pull;
    bool shoots;
    // Rows that shoot nothing carry 0 here, which is not read because the loop moves on before the
    // speed check. For the pull (8, 3) it is the plain length, sqrt(64 + 9), about 8.54; for 25 it
    // is the cap, 20.
    float expectedDrag;  // the drag the speed is taken from (capped)
};

TEST_F(ShotTest, DragLengthAndSideDecideTheShot) {
    const DragCase cases[] = {
        {"too short to shoot", {2.9f, 0.0f}, false, 0.0f},
        {"exactly the shortest length shoots nothing", {3.0f, 0.0f}, false, 0.0f},
        {"just long enough", {3.2f, 0.0f}, true, 3.2f},
        {"long, left of the press", {-10.0f, 2.0f}, false, 0.0f},
        {"straight up is not to the right", {0.0f, 5.0f}, false, 0.0f},
        {"a middling pull up and right", {8.0f, 3.0f}, true, std::sqrt(73.0f)},
        {"longer than the cap shoots at the cap", {25.0f, 0.0f}, true, 20.0f},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto before = flyingArrows().size();
        drag(kPress, c.pull);
        const auto after = flyingArrows();
        if (!c.shoots) {
            EXPECT_EQ(after.size(), before);
            continue;
        }
        ASSERT_EQ(after.size(), before + 1);
        // The newest arrow is the one still near the bow.
        Rigidbody2D* arrow = after.back();
        // Arrows fly right from the bow, so the one with the smallest x was launched last,
        // whatever its place in the list.
        for (Rigidbody2D* a : after)
            if (a->gameObject().transform().position().x < arrow->gameObject().transform().position().x) arrow = a;
        const float speed = arrow->velocity().length();
        EXPECT_NEAR(speed, c.expectedDrag * tuning_.attackPower, 0.35f);
        EXPECT_FALSE(player().IsMouseLeave);
        for (int i = 0; i < 120; ++i) frame();  // let it land out of the way
    }
}

TEST_F(ShotTest, TheShotFliesAlongTheDragDirection) {
    struct Case {
        Vec2 pull;
        // The last row's pull has the unit direction (0.11, 0.99). The expected vector lifts x to
        // 0.3 and keeps y, which gives 73.2 degrees in place of the pull's own 83.7.
        float degrees;
    } cases[] = {
        {{10.0f, 0.0f}, 0.0f},
        {{8.0f, 4.0f}, degreesOf({8.0f, 4.0f})},
        {{8.0f, -3.0f}, degreesOf({8.0f, -3.0f})},
        // Steeper than the floor allows: the bow stops at about 73 degrees.
        {{1.0f, 9.0f}, degreesOf({0.3f, 9.0f / std::sqrt(82.0f)})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        drag(kPress, c.pull, 6);
        auto arrows = flyingArrows();
        ASSERT_FALSE(arrows.empty());
        // The arrow has flown two frames; gravity has bent its path only slightly.
        Rigidbody2D* newest = arrows.front();
        for (Rigidbody2D* a : arrows)
            if (a->gameObject().transform().position().x < newest->gameObject().transform().position().x) newest = a;
        EXPECT_NEAR(degreesOf(newest->velocity()), c.degrees, 3.0f);
        // Flies this shot out before the next row, so that the leftmost arrow is again the new
        // one.
        for (int i = 0; i < 120; ++i) frame();
    }
}

TEST_F(ShotTest, AShotPlaysAttackAndLeavesFromTheBow) {
    drag(kPress, {10.0f, 2.0f});
    EXPECT_TRUE(audio_->IsPlaying("Attack"));
    auto arrows = flyingArrows();
    ASSERT_EQ(arrows.size(), 1u);
    const Vec3 at = arrows[0]->gameObject().transform().position();
    // Near his hands, not at his feet or the press point.
    EXPECT_NEAR(at.x, kFeet.x, 1.5f);
    EXPECT_GT(at.y, kFeet.y + 1.0f);
}

TEST_F(ShotTest, TripleShotLaunchesThreeArrowsOfOneSpeed) {
    player().IsGotMultiArrow = true;
    drag(kPress, {10.0f, 2.0f});
    auto arrows = flyingArrows();
    ASSERT_EQ(arrows.size(), 3u);
    std::vector<float> angles;
    for (Rigidbody2D* a : arrows) {
        EXPECT_NEAR(a->velocity().length(), arrows[0]->velocity().length(), 0.2f);
        angles.push_back(degreesOf(a->velocity()));
    }
    // Sorting frees the check from the order of launch. Two gaps above 5 degrees make a fan wider
    // than 10.
    std::sort(angles.begin(), angles.end());
    EXPECT_GT(angles[1] - angles[0], 5.0f);
    EXPECT_GT(angles[2] - angles[1], 5.0f);
}

TEST_F(ShotTest, TheTripleShotRunsOutAfterItsTime) {
    player().IsGotMultiArrow = true;
    const int frames = static_cast<int>(tuning_.timeUserMultiArrowSet / combattest::kFrame) + 5;
    for (int i = 0; i < frames; ++i) frame();
    EXPECT_FALSE(player().IsGotMultiArrow);
    EXPECT_FLOAT_EQ(player().timeUserMultiArrow, player().timeUserMultiArrowSet);
    drag(kPress, {10.0f, 2.0f});
    EXPECT_EQ(flyingArrows().size(), 1u);
}

TEST_F(ShotTest, ABoosterUsedWhileTheLastStillRunsLastsItsFullTime) {
    campaign::LevelArcher* level = combat::sceneInstance<campaign::LevelArcher>();
    ASSERT_NE(level, nullptr);
    const float lasts = tuning_.timeUserMultiArrowSet;
    const auto runFor = [&](float seconds) {
        // Rounds down to whole frames, so a run is not longer than asked; the half-second margins
        // below absorb the difference.
        for (int i = 0; i < static_cast<int>(seconds / combattest::kFrame); ++i) frame();
    };
    level->setIsGotMultiArrow(true);
    runFor(lasts - 1.0f);
    ASSERT_TRUE(player().IsGotMultiArrow);
    level->setIsGotMultiArrow(true);  // the second booster, one second before the first ends
    // With a booster time of T, the second starts at T - 1 and now stands at 2T - 1.5, half a
    // second before its own end. Had it not restarted the timer, the triple shot would have ended
    // at T. The last second of running goes half a second past 2T - 1.
    runFor(lasts - 0.5f);
    EXPECT_TRUE(player().IsGotMultiArrow) << "the second booster was cut to what was left of the first";
    runFor(1.0f);
    EXPECT_FALSE(player().IsGotMultiArrow);
}

TEST_F(ShotTest, NoAimWhileWalkingOrDead) {
    struct Case {
        const char* name;
        bool moving;
        bool dead;
    } cases[] = {{"walking", true, false}, {"dead", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both flags are written in each row, so the walking flag of the first is cleared before
        // the dead archer is tried.
        player().IsMoving = c.moving;
        player().IsDie = c.dead;
        press(kPress);
        EXPECT_FALSE(player().IsMouseDown);
        moveTo(kPress + Vec2{10.0f, 2.0f});
        EXPECT_EQ(countTagged("Point"), 0);
        releaseAt(kPress + Vec2{10.0f, 2.0f});
        EXPECT_TRUE(flyingArrows().empty());
    }
}

// Says "over the interface" for the left quarter of the screen.
class LeftStripIsUi : public UiHitTester {
public:
    bool hitsUi(Vec2 screen) const override { return screen.x < 320.0f; }
};

TEST_F(ShotTest, PressesOnTheControlsDoNotAim) {
    LeftStripIsUi ui;
    engine().input().setUiHitTester(&ui);
    const Vec2 onControls{-9.0f, 4.0f};  // left quarter of the screen
    drag(onControls, {10.0f, 0.0f});
    EXPECT_TRUE(flyingArrows().empty());
    EXPECT_FALSE(player().IsMouseDown);

    // A press on the field that ends over the controls still shoots.
    const Vec2 onField{-2.0f, 4.0f};
    press(onField);
    EXPECT_TRUE(player().IsMouseDown);
    moveTo(onField + Vec2{6.0f, 0.0f});
    frame();
    releaseAt(onField + Vec2{6.0f, 0.0f});
    EXPECT_EQ(flyingArrows().size(), 1u);
    // The tester lives on this function's stack, so the input has to let go of it before it goes
    // out of scope.
    engine().input().setUiHitTester(nullptr);
}

TEST_F(ShotTest, TheMouseAimsAndShootsLikeAFinger) {
    Input& input = engine().input();
    input.injectPointerDown(screenOf(kPress));
    frame();
    EXPECT_TRUE(player().IsMouseDown);
    EXPECT_NEAR(player().mousePosDown.x, kPress.x, 0.05f);
    for (int i = 1; i <= 4; ++i) {
        // Four moves, one to a frame, end at the same offset, (10, 2), at which the button is
        // released.
        input.injectPointerMove(screenOf(kPress + Vec2{2.5f * i, 0.5f * i}));
        frame();
    }
    input.injectPointerUp(screenOf(kPress + Vec2{10.0f, 2.0f}));
    frame();
    frame();
    EXPECT_EQ(flyingArrows().size(), 1u);
}

}  // namespace
}  // namespace archertest
