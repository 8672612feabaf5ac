// Aiming and shooting on the real infinity archer: a drag to the right fires from the arrow
// pool at a speed proportional to the drag (up to its limit), the cooldown between shots, the
// releases that fire nothing, the triple shot's fan, the bow's turn, dizziness breaking an aim,
// and the touch area that listens only while he stands and lives.

#include "combat/dizzy_controller.h"
#include "combat/scene_tags.h"
#include "infinity_world.h"

#include <algorithm>

namespace infarchertest {
namespace {

class Controls : public InfinityWorld {
protected:
    void SetUp() override {
        InfinityWorld::SetUp();
        field();
        archer();
    }
    // The world point where most drags start. A test's pull is added to it, so the pull alone
    // decides the shot's direction and strength.
    static constexpr Vec2 kPress{-4.0f, -1.0f};
    float speedOf(const Rigidbody2D& body) const { return body.velocity().length(); }
};

TEST_F(Controls, ADragToTheRightFiresOneArrowAsFastAsTheDragIsLong) {
    struct Case {
        Vec2 pull;
        float drag;  // the drag the speed follows
    };
    // The pull (6, 2) has length √40, about 6.32, and (10, 0) has length 10. The pull of 25 is
    // expected to count as only 20, the limit.
    const Case cases[] = {{{6.0f, 2.0f}, std::sqrt(40.0f)}, {{10.0f, 0.0f}, 10.0f}, {{25.0f, 0.0f}, 20.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drag);
        TearDown();
        SetUp();
        // The drag reaches its full pull in four even moves and is held for a frame before the
        // release, so the last aim is the full one.
        drag(kPress, c.pull);
        const auto arrows = flyingArrows();
        ASSERT_EQ(arrows.size(), 1u);
        EXPECT_EQ(arrows[0]->gameObject().name(), "Arrow");
        // A step or two of gravity since the launch.
        EXPECT_NEAR(speedOf(*arrows[0]), c.drag * player().forceShoot, 0.6f);
        EXPECT_TRUE(audio_->IsPlaying("Attack"));
        EXPECT_EQ(countTagged(combat::scene_tags::Point), 0) << "the dots go with the shot";
    }
}

TEST_F(Controls, ReleasesThatFireNothing) {
    struct Case {
        const char* name;
        Vec2 pull;
    };
    const Case cases[] = {{"to the left of the press", {-6.0f, 1.0f}},
                          {"a drag under three units", {2.9f, 0.0f}},
                          {"straight down, no further right", {0.0f, -5.0f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // The aim goes right first, so the dots are up, then ends where the case says.
        press(kPress);
        moveTo(kPress + Vec2{6.0f, 0.0f});
        // Dots on screen prove that the aim was live, so the missing arrow below is due to where
        // the release fell and not to a press that was never taken.
        EXPECT_GT(countTagged(combat::scene_tags::Point), 0);
        moveTo(kPress + c.pull);
        releaseAt(kPress + c.pull);
        EXPECT_TRUE(flyingArrows().empty());
        EXPECT_EQ(countTagged(combat::scene_tags::Point), 0);
        EXPECT_FALSE(player().IsMouseLeave) << "a release that fires nothing is not remembered";
    }
}

TEST_F(Controls, ShotsAreSpacedByTheCooldown) {
    // A whole drag takes only eight frames: one for the press, four for the moves, one held and
    // two for the release. A one second cooldown comfortably outlasts the second drag.
    stat().cooldownTime = 1.0f;
    drag(kPress, {8.0f, 1.0f});
    drag(kPress, {8.0f, 1.0f});  // well within the second
    EXPECT_EQ(flyingArrows().size(), 1u);
    seconds(1.0f);
    drag(kPress, {8.0f, 1.0f});
    // The first arrow must still be out for this count, so the two are the first shot and the
    // third, with the second drag adding none.
    EXPECT_EQ(flyingArrows().size(), 2u);
}

TEST_F(Controls, TheTripleShotFansThreeArrowsOutAtOneSpeed) {
    fight().IsGotMultipleArrow = true;
    // Without gravity the speeds stay as they were launched.
    physics().setGravity({0.0f, 0.0f});
    drag(kPress, {8.0f, 2.0f});
    const auto arrows = flyingArrows();
    ASSERT_EQ(arrows.size(), 3u);
    std::vector<std::string> names;
    for (Rigidbody2D* a : arrows) names.push_back(a->gameObject().name());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Arrow", "Arrow", "Arrow"})) << "one template serves the three tags";
    std::vector<float> angles;
    // The angle comes from the velocity, so it tests where the arrow is really going and not how
    // its picture is turned.
    for (Rigidbody2D* a : arrows) angles.push_back(degreesOf(a->velocity()));
    // The pool's children come in no promised order. Sorting makes neighbours in the list
    // neighbours in the fan, so each gap can be checked on its own.
    std::sort(angles.begin(), angles.end());
    EXPECT_GT(angles[1] - angles[0], 3.0f);
    EXPECT_GT(angles[2] - angles[1], 3.0f);
    for (Rigidbody2D* a : arrows) EXPECT_NEAR(speedOf(*a), speedOf(*arrows[0]), 1e-3f);
}

TEST_F(Controls, TheBowTurnsAlongTheDragNoSteeperThanItsFloor) {
    struct Case {
        Vec2 pull;
        float degrees;
    };
    // The pull is scaled to length one, and then its x may not fall below this floor. For (0.5, 8)
    // the length is √64.25, about 8.02, giving x 0.06 and y 0.998. The floor replaces that x while
    // y is kept, so the angle is atan2(0.998, floor). With a floor of 0.5 it would be about 63
    // degrees.
    const float floorX = player().aimRules.minAimX;
    const Case cases[] = {{{6.0f, 0.0f}, 0.0f},
                          {{5.0f, 5.0f}, 45.0f},
                          {{0.5f, 8.0f}, std::atan2(8.0f / std::sqrt(64.25f), floorX) * kRadToDeg},
                          {{0.5f, -8.0f}, -std::atan2(8.0f / std::sqrt(64.25f), floorX) * kRadToDeg}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        TearDown();
        SetUp();
        press(kPress);
        moveTo(kPress + c.pull);
        float z = placed_.upperBody->transform().localEulerAngles().z;
        // Angles past the half turn are brought to negative ones, so a bow pointing down that
        // reads 315 compares as -45.
        if (z > 180.0f) z -= 360.0f;
        EXPECT_NEAR(z, c.degrees, 0.5f);
        EXPECT_EQ(player().currentState, "ShootIdle");
    }
}

TEST_F(Controls, DizzinessBreaksTheAimAndSwallowsTheNextRelease) {
    auto* dizzy = placed_.archer->getComponent<combat::DizzyController>();
    ASSERT_NE(dizzy, nullptr);
    press(kPress);
    moveTo(kPress + Vec2{8.0f, 1.0f});
    // The flag is raised by hand while the finger is still down. The touch stays held through the
    // whole dizzy spell and is let go only afterwards.
    dizzy->IsDizzy = true;
    frame();
    EXPECT_FALSE(player().IsMouseDown);
    EXPECT_TRUE(player().GotDizzy);
    EXPECT_EQ(countTagged(combat::scene_tags::Point), 0);
    seconds(dizzy->timeDizzySet + 0.1f);
    // He must be clear-headed again here. Otherwise the release below could fail to fire because
    // he is still dizzy, and not because GotDizzy remembers the broken aim.
    ASSERT_FALSE(dizzy->IsDizzy);
    releaseAt(kPress + Vec2{8.0f, 1.0f});
    EXPECT_TRUE(flyingArrows().empty());
    // The swallowed release also clears the mark. If it stayed set, the fresh drag that follows
    // would be lost as well.
    EXPECT_FALSE(player().GotDizzy);
    drag(kPress, {8.0f, 1.0f});
    EXPECT_EQ(flyingArrows().size(), 1u);
}

TEST_F(Controls, TheTouchAreaListensOnlyWhileHeStandsAndLives) {
    struct Case {
        const char* name;
        bool PlayerInfinityController::*flag;
    };
    const Case cases[] = {{"walking", &PlayerInfinityController::IsMoving},
                          {"a boss entrance", &PlayerInfinityController::IsIntro},
                          {"dead", &PlayerInfinityController::IsDie}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // Dead for good: no life to revive with, and no walking away meanwhile.
        player().*c.flag = true;
        if (c.flag == &PlayerInfinityController::IsMoving) placed_.archer->getComponent<Rigidbody2D>()->setKinematic(true);
        press(kPress);
        // The press itself must be refused. Checking this before the release shows that no aim was
        // started, rather than one started and later dropped.
        EXPECT_FALSE(player().IsMouseDown);
        moveTo(kPress + Vec2{8.0f, 1.0f});
        releaseAt(kPress + Vec2{8.0f, 1.0f});
        EXPECT_FALSE(player().IsMouseLeave);
        EXPECT_TRUE(flyingArrows().empty());
        // Standing and alive again, he aims at once.
        player().*c.flag = false;
        drag(kPress, {8.0f, 1.0f});
        EXPECT_EQ(flyingArrows().size(), 1u);
    }
}

TEST_F(Controls, APressHeldWhenHeSetsOffEndsAndFiresNothingLater) {
    press(kPress);
    moveTo(kPress + Vec2{8.0f, 1.0f});
    ASSERT_GT(countTagged(combat::scene_tags::Point), 0);
    // He sets off in the middle of an aim, so the controller has to drop a press it had already
    // accepted, not merely refuse a new one.
    player().IsMoving = true;
    frame();
    EXPECT_FALSE(player().IsMouseDown);
    EXPECT_EQ(countTagged(combat::scene_tags::Point), 0);
    EXPECT_EQ(player().currentState, "Run");
    releaseAt(kPress + Vec2{8.0f, 1.0f});
    player().IsMoving = false;
    // The release came while he was still walking. Half a second of standing gives a shot that had
    // wrongly been kept time to show itself.
    seconds(0.5f);
    EXPECT_TRUE(flyingArrows().empty());
}

// Says "over the interface" for the left quarter of the screen.
class LeftStripIsUi : public UiHitTester {
public:
    bool hitsUi(Vec2 screen) const override { return screen.x < 320.0f; }
};
// Covers the whole screen, so the release counts as over the interface wherever it falls.
class AllIsUi : public UiHitTester {
public:
    bool hitsUi(Vec2) const override { return true; }
};

TEST_F(Controls, PressesOnTheControlsDoNotAimButAnAimMayEndOverThem) {
    LeftStripIsUi ui;
    engine().input().setUiHitTester(&ui);
    const Vec2 onControls{-10.0f, 4.0f};  // the left quarter of the screen
    // The test means nothing unless this point really lies in the strip, and that depends on the
    // camera's size and the screen's width, so it is checked first.
    ASSERT_LT(screenOf(onControls).x, 320.0f);
    drag(onControls, {10.0f, 0.0f});
    EXPECT_TRUE(flyingArrows().empty());
    EXPECT_FALSE(player().IsMouseDown);
    // A press on the field, released over the controls, still shoots.
    const Vec2 onField{2.0f, 4.0f};
    press(onField);
    EXPECT_TRUE(player().IsMouseDown);
    moveTo(onField + Vec2{6.0f, -1.0f});
    AllIsUi everywhere;
    // The tester is swapped while the finger is down, which shows that the interface is consulted
    // for the press and does not cancel an aim already under way.
    engine().input().setUiHitTester(&everywhere);
    releaseAt(onField + Vec2{6.0f, -1.0f});
    EXPECT_EQ(flyingArrows().size(), 1u);
    // The input was given the address of objects local to this test, so it must let go of them
    // before they are destroyed.
    engine().input().setUiHitTester(nullptr);
}

TEST_F(Controls, TheMouseAimsAndShootsLikeAFinger) {
    Input& input = engine().input();
    input.injectPointerDown(screenOf(kPress));
    frame();
    EXPECT_TRUE(player().IsMouseDown);
    // The stored press is in world units. It has been through the screen and back, so a small
    // difference is allowed.
    EXPECT_NEAR(player().MousePosDown.x, kPress.x, 0.05f);
    for (int i = 1; i <= 4; ++i) {
        // The four steps of (2.5, 0.5) end at (10, 2), the same point where the button is let go.
        input.injectPointerMove(screenOf(kPress + Vec2{2.5f * static_cast<float>(i), 0.5f * static_cast<float>(i)}));
        frame();
    }
    input.injectPointerUp(screenOf(kPress + Vec2{10.0f, 2.0f}));
    frame();
    frame();
    EXPECT_EQ(flyingArrows().size(), 1u);
}

TEST_F(Controls, TheTouchAreaKeepsOverTheView) {
    Transform& view = camera_->transform();
    // Only x and y should be copied from the camera. Taking its z of -10 as well would bring the
    // area in front of the things it has to stay behind.
    view.setPosition({30.0f, 2.0f, -10.0f});
    frame();
    const Vec3 area = placed_.huntSpaceObject->transform().position();
    EXPECT_FLOAT_EQ(area.x, 30.0f);
    EXPECT_FLOAT_EQ(area.y, 2.0f);
    EXPECT_GT(area.z, 0.0f) << "behind everything, so what is in front takes its presses";
}

}  // namespace
}  // namespace infarchertest
