/*
 * Feeds a hand-made run of ten frame times to the frame report and checks its figures, first as
 * numbers and then as printed text. Both tests build on the same run, so a change to it shifts the
 * expected values in each. Frames are numbered from 1 over the whole run, the start included,
 * while the totals leave the start out.
 */
#include "apps/game/frame_report.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The run's frames: the start, the title, a change, the level with one hitch.
game::FrameReport sampleRun() {
    game::FrameReport report;
    report.add("", true, 90.0);
    for (double ms : {4.0, 5.0, 6.0}) report.add("title", false, ms);
    for (double ms : {5.0, 7.0}) report.add("title", true, ms);
    // These are frames 7 to 10, so the hitch is frame 9.
    for (double ms : {5.0, 5.0, 21.0, 5.0}) report.add("campaign:1", false, ms);
    return report;
}

}  // namespace

TEST(FrameReport, GivesEachStretchItsMedianAndWorstAndLeavesTheStartOut) {
    const game::FrameReport report = sampleRun();
    const auto stretches = report.stretches();
    ASSERT_EQ(stretches.size(), 4u);
    struct Expected {
        const char* label;
        std::size_t frames;
        double median;
        double worst;
        std::size_t worstFrame;
    };
    // With an even count the median is the mean of the middle two: 5 and 7 give 6, and 5, 5, 5, 21
    // give 5.
    const Expected expected[] = {
        {"start", 1, 90.0, 90.0, 1},
        {"title", 3, 5.0, 6.0, 4},
        {"change from title", 2, 6.0, 7.0, 6},
        {"campaign:1", 4, 5.0, 21.0, 9},
    };
    for (std::size_t i = 0; i < stretches.size(); ++i) {
        SCOPED_TRACE(expected[i].label);
        EXPECT_EQ(stretches[i].label, expected[i].label);
        EXPECT_EQ(stretches[i].frames, expected[i].frames);
        EXPECT_DOUBLE_EQ(stretches[i].medianMs, expected[i].median);
        EXPECT_DOUBLE_EQ(stretches[i].worstMs, expected[i].worst);
        EXPECT_EQ(stretches[i].worstFrame, expected[i].worstFrame);
    }
    // The start's 90 ms is not a frame the player waits on.
    EXPECT_EQ(report.frames(), 9u);
    // Sorted, the nine frames are 4, 5, 5, 5, 5, 5, 6, 7, 21, so the fifth gives the median and
    // the limit for a slow frame is 10 ms.
    EXPECT_DOUBLE_EQ(report.medianMs(), 5.0);
    EXPECT_DOUBLE_EQ(report.worstMs(), 21.0);
    EXPECT_EQ(report.slowFrames(), 1u) << "only the 21 ms frame is over twice the median";
}

TEST(FrameReport, PrintsOneLinePerStretchThenTheRunAndItsSlowestFrames) {
    const std::string text = sampleRun().text();
    EXPECT_NE(text.find("frames: campaign:1: 4 frames, median 5.00 ms, worst 21.00 ms (frame 9)\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("frames: all: 9 frames, median 5.00 ms, worst 21.00 ms, 1 over twice the median\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("frames: slowest: 9 (campaign:1) 21.00 ms, 6 (change from title) 7.00 ms,"), std::string::npos)
        << text;
    // An empty report must still print, with zeros in place of a median taken from no values.
    EXPECT_EQ(game::FrameReport{}.text(), "frames: all: 0 frames, median 0.00 ms, worst 0.00 ms, 0 over twice the median\n");
}
