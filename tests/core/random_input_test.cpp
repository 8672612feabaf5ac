/*
 * Pins down the bounds and repeatability of random draws, then how injected input events become
 * state that is read frame by frame. The draws use fixed seeds, so a run gives the same results
 * each time. The input tests inject events, call sample() to stand for the start of a frame, and
 * then read phases, buttons and positions.
 */
#include "platform/core/input.h"
#include "platform/core/random.h"

#include <gtest/gtest.h>

#include <set>

using namespace platform;

namespace {

TEST(RandomDraws, HalfOpenIntegerNeverYieldsItsUpperBound) {
    Random random(42);
    std::set<int> seen;
    // With four possible values, 20000 draws make a missing one practically impossible, so the set
    // can be compared exactly: 4 must turn up and 5 must not.
    for (int i = 0; i < 20000; ++i) {
        int v = random.range(1, 5);
        ASSERT_GE(v, 1);
        ASSERT_LT(v, 5);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4}));
}

TEST(RandomDraws, InclusiveIntegerYieldsBothBounds) {
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 20000; ++i) seen.insert(random.rangeInclusive(-2, 2));
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
}

TEST(RandomDraws, EmptyRangesGiveTheLowerBound) {
    Random random(1);
    EXPECT_EQ(random.range(3, 3), 3);
    // A reversed range counts as empty too and gives its first argument, 5, rather than swapping
    // the bounds.
    EXPECT_EQ(random.range(5, 2), 5);
    EXPECT_FLOAT_EQ(random.range(2.0f, 2.0f), 2.0f);
}

TEST(RandomDraws, FloatsStayInRangeAndValueBelowOne) {
    Random random(3);
    for (int i = 0; i < 20000; ++i) {
        float f = random.range(-1.5f, 2.5f);
        ASSERT_GE(f, -1.5f);
        // The upper bound is allowed here for a float range, whereas value() must stay strictly
        // below 1.
        ASSERT_LE(f, 2.5f);
        float u = random.value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LT(u, 1.0f);
    }
}

TEST(RandomDraws, TheSameSeedReplaysTheSameStream) {
    Random a(99), b(99), c(100);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        int x = a.range(0, 1000);
        ASSERT_EQ(x, b.range(0, 1000));
        // Different seeds may agree on a single draw, so one difference within 100 draws is
        // enough.
        differs |= x != c.range(0, 1000);
    }
    EXPECT_TRUE(differs);
}

struct FakeUi : UiHitTester {
    // The UI covers the corner below 100 on both axes: (50, 50) hits it and (500, 500) does not.
    bool hitsUi(Vec2 p) const override { return p.x < 100 && p.y < 100; }
};

TEST(InputModel, PointerActsAsPrimaryButtonAndFingerZero) {
    Input input;
    input.injectPointerDown({200, 300});
    input.sample();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).fingerId, 0);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(input.mouseButtonDown());
    EXPECT_TRUE(input.mouseButton());

    input.injectPointerMove({250, 320});
    input.sample();
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Moved);
    // The move is measured from the last sampled position: (250, 320) minus (200, 300).
    EXPECT_EQ(input.touch(0).deltaPosition, (Vec2{50, 20}));
    EXPECT_FALSE(input.mouseButtonDown());

    // Sampling without a new event ends the movement but keeps the finger down.
    input.sample();
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Stationary);

    input.injectPointerUp({260, 330});
    input.sample();
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(input.mouseButtonUp());
    EXPECT_FALSE(input.mouseButton());
    EXPECT_EQ(input.mousePosition(), (Vec2{260, 330}));

    // An ended touch is reported for one sample and then dropped.
    input.sample();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST(InputModel, PressAndReleaseInOneFrameAreSpreadOverTwo) {
    Input input;
    input.injectPointerDown({10, 10});
    input.injectPointerUp({10, 10});
    // Both events are waiting when the first sample is taken. The release is held back for the
    // next one, otherwise a quick tap would never show as pressed.
    input.sample();
    EXPECT_TRUE(input.mouseButtonDown());
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Began);
    input.sample();
    EXPECT_TRUE(input.mouseButtonUp());
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Ended);
}

TEST(InputModel, SeveralFingersAndCancel) {
    Input input;
    input.injectTouchDown(3, {10, 10});
    input.injectTouchDown(5, {20, 20});
    input.sample();
    EXPECT_EQ(input.touchCount(), 2);
    EXPECT_FALSE(input.mouseButton()) << "a finger other than the pointer is not the mouse button";
    input.injectCancelAll();
    input.sample();
    EXPECT_EQ(input.touchByFinger(3)->phase, TouchPhase::Canceled);
    input.sample();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST(InputModel, OverUiIsAnsweredByTheInstalledTester) {
    Input input;
    FakeUi ui;
    input.injectPointerMove({50, 50});
    input.sample();
    EXPECT_FALSE(input.isPointerOverUi()) << "no UI installed";
    input.setUiHitTester(&ui);
    EXPECT_TRUE(input.isPointerOverUi());
    input.injectTouchDown(2, {500, 500});
    input.sample();
    // Asks about finger 2 at its own position; the pointer still rests over the UI at (50, 50).
    EXPECT_FALSE(input.isPointerOverUi(2));
}

}  // namespace
