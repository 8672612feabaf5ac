/*
 * Checks how the text and exit facts of a finished game run become a balance outcome.
 * AutoplayResult::parse turns one result line into fields or nothing, and outcomeOf picks such a
 * line out of a run's whole output and weighs it against exit status, signal and timeout. The
 * parse tests use literal lines as well as a round trip through line(), so they pin the wording
 * and not just the agreement of writer and reader. The outcome tests go through outcomeOf alone.
 */
#include "apps/balance/run_outcome.h"

#include <gtest/gtest.h>

namespace {

using balance::outcomeOf;
using balance::RunOutcome;
using content::AutoplayResult;

TEST(AutoplayResultLine, ReadsBackWhatTheGameWrites) {
    AutoplayResult written;
    written.finished = true;
    written.won = false;
    written.level = 12;
    written.seconds = 83.4;
    written.arrows = 41;
    written.headshots = 17;
    written.health = 0;
    written.maxHealth = 130;
    // The line break is added by hand because parse has to take a line with one, as here, and
    // without one, as in the literals below.
    const auto read = AutoplayResult::parse(written.line() + "\n");
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->finished);
    EXPECT_FALSE(read->won);
    EXPECT_EQ(read->level, 12);
    // 83.4 has one decimal, like the times in the literal lines below, so the text holds it in
    // full and the same double comes back.
    EXPECT_DOUBLE_EQ(read->seconds, 83.4);
    EXPECT_EQ(read->arrows, 41);
    EXPECT_EQ(read->headshots, 17);
    EXPECT_EQ(read->health, 0);
    EXPECT_EQ(read->maxHealth, 130);

    const auto won = AutoplayResult::parse("result: won level 1 time 17.0 s arrows 8 headshots 3 health 100/100");
    ASSERT_TRUE(won);
    EXPECT_TRUE(won->won);
    const auto unfinished =
        AutoplayResult::parse("result: unfinished level 2 time 600.0 s arrows 3 headshots 0 health 50/100");
    ASSERT_TRUE(unfinished);
    EXPECT_FALSE(unfinished->finished);
}

TEST(AutoplayResultLine, OtherTextIsNoResult) {
    const char* lines[] = {
        "",
        "result: won",
        "result: drawn level 1 time 17.0 s arrows 8 headshots 3 health 100/100",
        "result: won level 1 time 17.0 s arrows 8 headshots 3 health 100/100 and more",
        "result: won level 0 time 17.0 s arrows 8 headshots 3 health 100/100",
        "result: won level 1 time 17.0 s arrows -8 headshots 3 health 100/100",
        "screenshot: shot.png (1.50 s)",
        " result: won level 1 time 17.0 s arrows 8 headshots 3 health 100",
    };
    for (const char* line : lines) EXPECT_FALSE(AutoplayResult::parse(line)) << line;
}

TEST(RunOutcome, HowARunEndedDecidesWhatItCountsFor) {
    const std::string won = "loading\nresult: won level 3 time 20.0 s arrows 9 headshots 4 health 80/100\n";
    struct Case {
        const char* what;
        std::string output;
        int exitStatus;
        int signal;
        bool timedOut;
        RunOutcome::Ending ending;
        bool counted;  // a win
        bool failed;
    };
    // A crash or a timeout outranks a result line that was already printed, so the same winning
    // text counts as a win in the first case and as a failure with signal 11. Exit status alone
    // matters too: 127 without a signal is a crash, while 2 with no result line is merely
    // NoResult.
    const Case cases[] = {
        {"a win", won, 0, 0, false, RunOutcome::Ending::Result, true, false},
        {"a loss", "result: lost level 3 time 20.0 s arrows 9 headshots 4 health 0/100\n", 0, 0, false,
         RunOutcome::Ending::Result, false, false},
        {"given up by the game", "result: unfinished level 3 time 600.0 s arrows 9 headshots 4 health 40/100\n", 1, 0,
         false, RunOutcome::Ending::Result, false, true},
        {"a crash after the result", won, -1, 11, false, RunOutcome::Ending::Crashed, false, true},
        {"a crash", "", -1, 6, false, RunOutcome::Ending::Crashed, false, true},
        {"hung", "", -1, 0, true, RunOutcome::Ending::TimedOut, false, true},
        {"hung after the result", won, -1, 0, true, RunOutcome::Ending::TimedOut, false, true},
        {"silent", "bowfall: no scene\n", 2, 0, false, RunOutcome::Ending::NoResult, false, true},
        {"not started", "", 127, 0, false, RunOutcome::Ending::Crashed, false, true},
        {"another level's result", "result: won level 4 time 20.0 s arrows 9 headshots 4 health 80/100\n", 0, 0, false,
         RunOutcome::Ending::NoResult, false, true},
    };
    for (const Case& c : cases) {
        // Level 3 is the level asked for, which is why the case whose line reports level 4 ends as
        // NoResult although the line itself is well formed.
        const RunOutcome o = outcomeOf(3, 7, c.output, c.exitStatus, c.signal, c.timedOut);
        EXPECT_EQ(o.ending, c.ending) << c.what;
        EXPECT_EQ(o.won(), c.counted) << c.what;
        EXPECT_EQ(o.failed(), c.failed) << c.what;
        // The equality works both ways: a failure must carry a detail, and a win or an ordinary
        // loss must leave it empty.
        EXPECT_EQ(o.failed(), !o.detail.empty()) << c.what << ": a failure says why";
        EXPECT_EQ(o.level, 3);
        EXPECT_EQ(o.seed, 7u);
    }
}

TEST(RunOutcome, TheLastResultLineIsTheRunsResult) {
    const RunOutcome o = outcomeOf(2, 1,
                                   "result: lost level 2 time 10.0 s arrows 1 headshots 0 health 0/100\n"
                                   "result: won level 2 time 30.0 s arrows 12 headshots 5 health 60/100\n",
                                   0, 0, false);
    EXPECT_TRUE(o.won());
    // 12 comes from the second line and 1 from the first, so this shows that the fields, and not
    // just the verdict, are taken from the last line.
    EXPECT_EQ(o.result.arrows, 12);
}

}  // namespace
