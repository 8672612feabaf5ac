// The one line a self-played run prints, and reading it back.

#include "content/autoplay/run_result.h"

#include <gtest/gtest.h>

namespace {

TEST(RunResultTest, TheLineSaysHowTheRunWentAndReadsBack) {
    content::RunResult finished{true, 20, 812.44, 17, 1, 19};
    EXPECT_EQ(finished.line(), "result: finished wave 20 time 812.4 s level 17 lives-used 1 abilities 19");
    content::RunResult lost{false, 15, 600.0, 12, 0, 14};
    EXPECT_EQ(lost.line(), "result: lost wave 15 time 600.0 s level 12 lives-used 0 abilities 14");
    // A trailing newline is accepted, as on a line cut from a log; the lost run further down is
    // read back without one.
    const auto back = content::RunResult::parse(finished.line() + "\n");
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->finished);
    EXPECT_EQ(back->wave, 20);
    EXPECT_NEAR(back->seconds, 812.4, 1e-9);
    EXPECT_EQ(back->level, 17);
    EXPECT_EQ(back->livesUsed, 1);
    EXPECT_EQ(back->abilities, 19);
    ASSERT_TRUE(content::RunResult::parse(lost.line()));
    EXPECT_FALSE(content::RunResult::parse(lost.line())->finished);
    // Each string must be refused as a whole: an unknown outcome word, a wave below 1, a negative
    // life count, text after the last number, and a result line with other fields.
    for (const char* bad : {"result: won wave 20 time 1.0 s level 1 lives-used 0 abilities 0",
                            "result: finished wave 0 time 1.0 s level 1 lives-used 0 abilities 0",
                            "result: finished wave 3 time 1.0 s level 1 lives-used -1 abilities 0",
                            "result: finished wave 3 time 1.0 s level 1 lives-used 0 abilities 0 extra",
                            "result: won level 1 time 42.3 s arrows 14 headshots 5 health 72/100"}) {
        EXPECT_FALSE(content::RunResult::parse(bad)) << bad;
    }
}

}  // namespace
