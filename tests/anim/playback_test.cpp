/*
 * Runs a SkeletonAnimation inside an Engine in fixed steps and checks its track time, its pose and
 * its hand-turned bones. SetUp puts one figure on an engine object; a test then sets an animation,
 * runs frames and reads the pose through posedSkeleton() or the time through the current entry.
 * The expected angles follow from the test figure's keys: Idle turns the body by 90 degrees in its
 * first second, Attack turns the arm by -90 and Run by 45.
 */
#include "test_figure.h"

#include "platform/anim/skeleton_animation.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

constexpr double kFrame = 0.1;

struct PlaybackFixture : ::testing::Test {
    Engine engine;
    SkeletonAnimation* figure = nullptr;

    void SetUp() override {
        figure = &engine.createObject("figure").addComponent<SkeletonAnimation>(animtest::loadTestFigure());
    }
    // The angle is relative to the parent bone. The body hangs on an unturned root, so here it
    // equals the angle within the figure.
    float bodyRotation() {
        const Skeleton& s = figure->posedSkeleton();
        return s.bonePose(s.findBone("body")).rotation;
    }
    // Call this only after an animation has been set, because the current entry is dereferenced
    // without a check.
    float entryTime() { return figure->currentEntry()->trackTime(); }
};

TEST_F(PlaybackFixture, TrackTimeFollowsGameTimeAndTheEntrysTimeScale) {
    TrackEntry* entry = figure->setAnimation("Idle", true);
    ASSERT_NE(entry, nullptr);
    entry->setTimeScale(2.0f);
    // Five frames of 0.1 s at double speed make 1.0 s of track time, which is exactly Idle's key
    // of 90 degrees.
    engine.runFrames(5, kFrame);
    EXPECT_NEAR(entryTime(), 1.0f, 1e-4f);
    EXPECT_NEAR(bodyRotation(), 90.0f, 1e-3f);
}

TEST_F(PlaybackFixture, LoopingWrapsAndOneShotHoldsItsLastPose) {
    figure->setAnimation("Idle", true);
    engine.runFrames(45, kFrame);  // 4.5 s into a 4 s loop
    EXPECT_NEAR(figure->currentEntry()->animationTime(), 0.5f, 1e-3f);
    // The wrapped time of 0.5 s lies halfway between the keys 0 at 0 s and 90 at 1 s.
    EXPECT_NEAR(bodyRotation(), 45.0f, 0.1f);

    figure->setAnimation("Attack", false);
    // Three seconds take the one-shot well past its last key at 1 s.
    engine.runFrames(30, kFrame);
    EXPECT_TRUE(figure->currentEntry()->isComplete());
    const Skeleton& s = figure->posedSkeleton();
    EXPECT_NEAR(s.bonePose(s.findBone("arm")).rotation, 0.0f, 1e-3f) << "90 setup - 90 at the last key";
    EXPECT_NEAR(bodyRotation(), 0.0f, 1e-4f) << "a bone the new animation does not key is back in its setup pose";
}

TEST_F(PlaybackFixture, FigureTimeScaleZeroFreezesAndGameTimeScaleZeroToo) {
    figure->setAnimation("Idle", true);
    engine.runFrames(3, kFrame);
    const float before = entryTime();
    figure->setTimeScale(0.0f);
    engine.runFrames(10, kFrame);
    EXPECT_FLOAT_EQ(entryTime(), before);
    // The figure's own scale goes back to 1, so in the second half only the engine's scale can be
    // what holds the time still.
    figure->setTimeScale(1.0f);
    engine.setTimeScale(0.0f);
    engine.runFrames(10, kFrame);
    EXPECT_FLOAT_EQ(entryTime(), before) << "a paused game holds every figure";
    engine.setTimeScale(1.0f);
    engine.runFrames(1, kFrame);
    EXPECT_GT(entryTime(), before);
}

TEST_F(PlaybackFixture, SettingTheSameAnimationDirectlyRestartsIt) {
    // The runtime restarts on request; the drivers are what avoid restarts.
    figure->setAnimation("Idle", true);
    // Moves the track to 0.5 s, so that a time of zero afterwards can only come from a restart.
    engine.runFrames(5, kFrame);
    figure->setAnimation("Idle", true);
    EXPECT_FLOAT_EQ(entryTime(), 0.0f);
}

TEST_F(PlaybackFixture, MissingAnimationIsLoggedOnceAndChangesNothing) {
    figure->setAnimation("Run", true);
    engine.runFrames(3, kFrame);
    const float before = entryTime();
    LogCapture log;
    EXPECT_EQ(figure->setAnimation("Dance", true), nullptr);
    EXPECT_EQ(figure->setAnimation("Dance", true), nullptr);
    // Two failed requests, but a single message. It also carries the figure's name from the JSON,
    // "tester".
    EXPECT_EQ(log.count("no animation named \"Dance\""), 1u);
    EXPECT_TRUE(log.contains("tester"));
    EXPECT_EQ(figure->currentAnimationName(), "Run");
    EXPECT_FLOAT_EQ(entryTime(), before);
}

TEST_F(PlaybackFixture, HandTurnedBoneOverridesTheAnimationUntilCleared) {
    figure->setAnimation("Attack", false);
    // At 0.5 s Attack alone would put the arm at 90 - 45 = 45 degrees, so the 30 read below can
    // only be the hand turn.
    engine.runFrames(5, kFrame);
    ASSERT_TRUE(figure->setBoneRotation("arm", 30.0f, BoneSpace::Figure));
    const Skeleton& s = figure->posedSkeleton();
    EXPECT_NEAR(s.boneWorldRotation(s.findBone("arm")), 30.0f, 1e-3f);

    // Figure space stays right whatever the parent does.
    figure->setAnimation("Idle", true);
    engine.runFrames(5, kFrame);  // body turned 45 degrees
    EXPECT_NEAR(figure->posedSkeleton().boneWorldRotation(s.findBone("arm")), 30.0f, 1e-3f);

    // A local turn replaces the arm's own angle, its setup 90 included, and still rides on the
    // body: 45 + 10 = 55.
    figure->setBoneRotation("arm", 10.0f, BoneSpace::Local);
    EXPECT_NEAR(figure->posedSkeleton().boneWorldRotation(s.findBone("arm")), 55.0f, 0.1f);

    // Idle does not key the arm, so it returns to its setup angle on top of the body's turn: 45 +
    // 90 = 135.
    figure->clearBoneRotation("arm");
    EXPECT_NEAR(figure->posedSkeleton().boneWorldRotation(s.findBone("arm")), 135.0f, 0.1f);

    LogCapture log;
    EXPECT_FALSE(figure->setBoneRotation("tail", 5.0f));
    EXPECT_TRUE(log.contains("no bone named \"tail\""));
}

TEST_F(PlaybackFixture, BoneWorldPointFollowsTheObjectTransform) {
    figure->transform().setPosition({10.0f, 0.0f, 0.0f});
    const Vec3 hand = figure->boneWorldPoint("hand");
    // Setup pose: body at (0, 1), arm up from (0.5, 1), hand at (0.5, 1.5).
    EXPECT_NEAR(hand.x, 10.5f, 1e-4f);
    EXPECT_NEAR(hand.y, 1.5f, 1e-4f);
    // The half turn negates x within the object, so the hand's offset of 0.5 is now subtracted: 10
    // - 0.5 = 9.5.
    figure->transform().setLocalEulerAngles({0.0f, 180.0f, 0.0f});
    EXPECT_NEAR(figure->boneWorldPoint("hand").x, 9.5f, 1e-4f) << "a half turn about y mirrors the figure";
}

}  // namespace
