/*
 * Feeds hand-picked timestamps in seconds to one clock per test, so call order matters and nothing
 * waits on real time.
 */
#include "platform/sdl/frame_clock.h"

#include <gtest/gtest.h>

using platform::sdl::FrameClock;

TEST(FrameClock, MeasuresFramesAndDropsTheTimeSpentPaused) {
    FrameClock clock;
    EXPECT_DOUBLE_EQ(clock.frameSeconds(100.0), 0.0) << "the first frame has no past";
    EXPECT_NEAR(clock.frameSeconds(100.016), 0.016, 1e-9);
    clock.pause();
    EXPECT_TRUE(clock.paused());
    clock.resume();
    // Ten minutes in the background: the game must not fast-forward through them.
    EXPECT_DOUBLE_EQ(clock.frameSeconds(700.0), 0.0);
    // The first reading after the resume became the new starting point: 700.02 - 700.0 leaves
    // 0.02.
    EXPECT_NEAR(clock.frameSeconds(700.02), 0.02, 1e-9);
    EXPECT_DOUBLE_EQ(clock.frameSeconds(699.0), 0.0) << "a clock that runs backwards gives no negative frame";
}

TEST(FrameClock, FixedFrameTimeIgnoresTheClock) {
    FrameClock clock(1.0 / 60);
    EXPECT_TRUE(clock.fixed());
    // Even the first call returns the full step, where a measuring clock gives zero.
    EXPECT_DOUBLE_EQ(clock.frameSeconds(5.0), 1.0 / 60);
    EXPECT_DOUBLE_EQ(clock.frameSeconds(500.0), 1.0 / 60);
}
