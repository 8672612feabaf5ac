// Aiming: the pose while a press is held, the turned upper body and bow, and the aim dots.

#include "archer/archer_world.h"
#include "combat/body_part.h"
#include "platform/anim/skeleton_animation.h"

namespace archertest {
namespace {

class AimTest : public ArcherWorld {
protected:
    void SetUp() override {
        ArcherWorld::SetUp();
        field();
        archer();
    }
    std::vector<Vec3> dotPositions() {
        std::vector<Vec3> out;
        for (auto& dot : placed_.combat->arrPoint)
            if (dot) out.push_back(dot->transform().position());
        return out;
    }
    const combat::BodyPart& figurePart() { return *player().arrBodyPart[0]->getComponent<combat::BodyPart>(); }
    const Vec2 kPress{-2.0f, 0.0f};
};

TEST_F(AimTest, APressDrawsTheBowAndTheReleaseLooses) {
    EXPECT_EQ(player().currentState, "Idle");
    press(kPress);
    frame();
    EXPECT_EQ(player().currentState, "ShootIdle");
    EXPECT_EQ(figurePart().currentAnimation, "ShootIdle");

    moveTo(kPress + Vec2{8.0f, 4.0f});
    engine().input().injectTouchUp(0, screenOf(kPress + Vec2{8.0f, 4.0f}));
    // Within two frames: "ShootShoot" for exactly one frame, then standing again.
    std::vector<std::string> states;
    for (int i = 0; i < 3; ++i) {
        frame();
        states.push_back(player().currentState);
    }
    EXPECT_EQ(std::count(states.begin(), states.end(), "ShootShoot"), 1);
    EXPECT_EQ(states.back(), "Idle");
}

TEST_F(AimTest, TheUpperBodyAndTheBowFollowTheDrag) {
    press(kPress);
    moveTo(kPress + Vec2{6.0f, 6.0f});
    frame();
    EXPECT_NEAR(player().upperBody->transform().eulerAngles().z, 45.0f, 0.5f);
    EXPECT_NEAR(player().aimAngle(), 45.0f, 0.5f);
    // The drawn aiming bone points where the upper body does.
    SkeletonAnimation& figure = *player().figure;
    const Skeleton& posed = figure.posedSkeleton();
    const int aim = posed.findBone(player().aimBone);
    const Vec2 along = posed.boneWorld(aim).applyVector({1.0f, 0.0f});
    EXPECT_NEAR(degreesOf(along), 45.0f, 0.5f);
    // The bow's aim line too.
    const Vec3 from = placed_.combat->startPoint->transform().position();
    const Vec3 to = placed_.combat->endPoint->transform().position();
    EXPECT_NEAR(degreesOf((to - from).xy()), 45.0f, 0.5f);

    moveTo(kPress + Vec2{8.0f, -2.0f});
    frame();
    EXPECT_NEAR(player().aimAngle(), degreesOf({8.0f, -2.0f}), 0.5f);
}

TEST_F(AimTest, DotsAppearRightOfThePressAndSpreadBeyondTheirLength) {
    const int dots = tuning_.dotCount;
    ASSERT_GT(dots, 2);
    press(kPress);
    moveTo(kPress + Vec2{-3.0f, 0.0f});
    EXPECT_EQ(countTagged("Point"), 0) << "no dots left of the press";

    moveTo(kPress + Vec2{3.5f, 0.0f});
    EXPECT_EQ(countTagged("Point"), dots);
    // Shorter than the dots' length: they wait at the bow's aim point.
    const Vec3 end = placed_.combat->endPoint->transform().position();
    for (const Vec3& p : dotPositions()) EXPECT_LT(Vec2::distance(p.xy(), end.xy()), 0.01f);

    moveTo(kPress + Vec2{10.0f, 0.0f});
    frame();
    const auto spread = dotPositions();
    ASSERT_EQ(static_cast<int>(spread.size()), dots);
    for (int i = 1; i < dots; ++i) EXPECT_GT(spread[i].x, spread[i - 1].x);
    // A longer pull spreads them further.
    moveTo(kPress + Vec2{16.0f, 0.0f});
    frame();
    EXPECT_GT(dotPositions().back().x, spread.back().x + 0.5f);

    releaseAt(kPress + Vec2{16.0f, 0.0f});
    EXPECT_EQ(countTagged("Point"), 0);
    EXPECT_FALSE(player().WasCreatePoint);
}

TEST_F(AimTest, ByDefaultTheDotsLieOnAStraightLineAlongTheAim) {
    ASSERT_FALSE(tuning_.dotsShowFall) << "the shipped tuning";
    press(kPress);
    moveTo(kPress + Vec2{6.0f, 3.0f});
    moveTo(kPress + Vec2{12.0f, 6.0f});
    frame();
    const auto dots = dotPositions();
    ASSERT_EQ(static_cast<int>(dots.size()), tuning_.dotCount);
    // From the bow's aim point along the bow, spaced by the drag: distancePoints x t apart.
    const Vec3 start = placed_.combat->startPoint->transform().position();
    const Vec3 end = placed_.combat->endPoint->transform().position();
    const Vec2 dir = (end - start).xy().normalized();
    EXPECT_NEAR(degreesOf(dir), degreesOf({12.0f, 6.0f}), 0.5f);
    const float drag = Vec2::distance(player().pointerWorld().xy(), player().mousePosDown.xy());
    const float t = drag / tuning_.drag.dotsDragScale;
    const float spacing = tuning_.distancePoints * t * platform::clamp01(tuning_.speedLerp);
    for (int i = 0; i < tuning_.dotCount; ++i) {
        const Vec2 expected = end.xy() + dir * (spacing * static_cast<float>(i));
        EXPECT_LT(Vec2::distance(dots[static_cast<std::size_t>(i)].xy(), expected), 1e-3f) << "dot " << i;
    }
}

// Switched on in the tuning, the dots show where the arrow of this drag will fly.
TEST_F(AimTest, SwitchedOnTheDotsFollowTheArrowsFlight) {
    TearDown();
    ArcherWorld::SetUp();
    tuning_.dotsShowFall = true;
    field();
    archer();
    ASSERT_TRUE(placed_.combat->dotsShowFall);
    press(kPress);
    moveTo(kPress + Vec2{6.0f, 3.0f});
    moveTo(kPress + Vec2{12.0f, 6.0f});
    frame();
    const auto dots = dotPositions();
    ASSERT_GE(dots.size(), 3u);
    // They bend down, away from the straight aim line.
    const Vec2 first = dots.front().xy();
    const Vec2 dir = (dots[1].xy() - first).normalized();
    const Vec2 last = dots.back().xy();
    const float crossing = dir.x * (last.y - first.y) - dir.y * (last.x - first.x);
    EXPECT_LT(crossing, -0.2f);

    // The arrow of this drag passes through the dots.
    releaseAt(kPress + Vec2{12.0f, 6.0f});
    auto arrows = flyingArrows();
    ASSERT_EQ(arrows.size(), 1u);
    float nearest = 1e9f;
    for (int i = 0; i < 150; ++i) {
        frame();
        const Vec2 at = arrows[0]->gameObject().transform().position().xy();
        nearest = std::min(nearest, Vec2::distance(at, last));
    }
    EXPECT_LT(nearest, 0.3f);
}

TEST_F(AimTest, DotsShrinkAndFadeAlongTheRow) {
    press(kPress);
    moveTo(kPress + Vec2{10.0f, 0.0f});
    auto& slots = placed_.combat->arrPoint;
    ASSERT_GE(slots.size(), 2u);
    const Transform& first = slots.front()->transform();
    const Transform& last = slots.back()->transform();
    EXPECT_LT(last.localScale().x, first.localScale().x);
    const auto* firstLook = slots.front()->getComponent<Renderer>();
    const auto* lastLook = slots.back()->getComponent<Renderer>();
    EXPECT_LT(lastLook->color().a, firstLook->color().a);
}

TEST_F(AimTest, AHeldPressEndsWhenHeWalksOn) {
    press(kPress);
    moveTo(kPress + Vec2{10.0f, 0.0f});
    ASSERT_EQ(countTagged("Point"), tuning_.dotCount);
    // The wave is over while the finger is still down.
    player().IsMoving = true;
    frame();
    EXPECT_FALSE(player().IsMouseDown);
    EXPECT_EQ(countTagged("Point"), 0);
    EXPECT_EQ(player().currentState, "Run");
    releaseAt(kPress + Vec2{10.0f, 0.0f});
    // At the next stop he stands; he does not aim or shoot by himself.
    player().IsMoving = false;
    frame();
    frame();
    EXPECT_EQ(player().currentState, "Idle");
    EXPECT_TRUE(flyingArrows().empty());
}

TEST_F(AimTest, WalkingLevelsTheBowAndHandsTheArmsBackToTheAnimation) {
    press(kPress);
    moveTo(kPress + Vec2{6.0f, 6.0f});
    releaseAt(kPress + Vec2{6.0f, 6.0f});
    EXPECT_NEAR(player().aimAngle(), 45.0f, 0.5f) << "standing, he keeps his aim";
    player().IsMoving = true;
    frame();
    EXPECT_NEAR(player().upperBody->transform().eulerAngles().z, 0.0f, 0.01f);
    const int aim = player().figure->skeleton().findBone(player().aimBone);
    EXPECT_FALSE(player().figure->skeleton().hasRotationOverride(aim));
}

// On a 4:3 tablet or a 21:9 phone the screen shows more than the 16:9 field; a finger that
// goes down in that extra part, right at the screen's edge, still aims, from the world point
// under it, and the same pull on the field is the same aim on every shape.
TEST_F(AimTest, PressesAtTheScreensEdgesAimOnEveryShape) {
    struct Case {
        const char* name;
        Vec2 screen;  // in reference pixels, as the host sets it from the window
    };
    const Case cases[] = {{"4:3", {1280, 960}}, {"16:9", {1280, 720}}, {"19.5:9", {1560, 720}}, {"21:9", {1680, 720}}};
    std::vector<float> angles;
    for (const Case& c : cases) {
        engine().setScreenSize(c.screen);
        const Vec2 half = camera_->halfExtents();
        // Down at the left edge, halfway up; pulled to the bottom edge beyond the field.
        const Vec2 edge{1.0f, c.screen.y * 0.5f};
        engine().input().injectTouchDown(0, edge);
        frame();
        ASSERT_TRUE(player().IsMouseDown) << c.name;
        EXPECT_NEAR(player().mousePosDown.x, -half.x + half.x * 2.0f / c.screen.x, 1e-3f) << c.name;
        EXPECT_NEAR(player().mousePosDown.y, camera_->viewCenter().y, 1e-3f) << c.name;
        engine().input().injectTouchMove(0, {c.screen.x * 0.5f, 1.0f});
        frame();
        EXPECT_NEAR(player().pointerWorld().y, camera_->viewCenter().y - half.y + half.y * 2.0f / c.screen.y, 1e-3f)
            << c.name;
        engine().input().injectTouchUp(0, {c.screen.x * 0.5f, 1.0f});
        frame();
        frame();
        EXPECT_FALSE(player().IsMouseDown) << c.name;

        // The same pull between two points of the field aims the same way on every shape.
        press(kPress);
        moveTo(kPress + Vec2{6.0f, 4.0f});
        angles.push_back(player().aimAngle());
        releaseAt(kPress + Vec2{6.0f, 4.0f});
    }
    for (const float angle : angles) EXPECT_NEAR(angle, angles.front(), 1e-3f);
}

}  // namespace
}  // namespace archertest
