/*
 * Checks how run outcomes are gathered into one summary per level and printed. Outcomes go through
 * summarize, whose result feeds the CSV and the table, while the list of failures is made from the
 * outcomes directly. Most tests share one small unsorted list with wins, a loss, a crash and a
 * timeout, so changing an entry there changes the numbers expected in several tests.
 */
#include "apps/balance/level_summary.h"

#include <gtest/gtest.h>

namespace {

using balance::RunOutcome;

// With maxHealth fixed at 100, health points and percent are the same number.
RunOutcome finished(int level, std::uint64_t seed, bool won, double seconds, int arrows, int headshots, int health) {
    RunOutcome r;
    r.level = level;
    r.seed = seed;
    r.ending = RunOutcome::Ending::Result;
    r.result.finished = true;
    r.result.won = won;
    r.result.level = level;
    r.result.seconds = seconds;
    r.result.arrows = arrows;
    r.result.headshots = headshots;
    r.result.health = health;
    r.result.maxHealth = 100;
    return r;
}

// The result is left unfilled: a failed run has no time, arrows or health to report.
RunOutcome failedRun(int level, std::uint64_t seed, RunOutcome::Ending ending, const char* why) {
    RunOutcome r;
    r.level = level;
    r.seed = seed;
    r.ending = ending;
    r.detail = why;
    return r;
}

// Level 2 before level 1 in the list, a crash and a hang among them.
std::vector<RunOutcome> someRuns() {
    return {finished(2, 1, true, 30.0, 10, 4, 80),
            finished(1, 1, true, 17.0, 8, 3, 100),
            failedRun(2, 2, RunOutcome::Ending::Crashed, "killed by signal 11"),
            finished(2, 3, false, 20.0, 6, 1, 0),
            failedRun(2, 4, RunOutcome::Ending::TimedOut, "stopped after the time allowed"),
            finished(1, 2, true, 18.0, 7, 4, 90)};
}

TEST(LevelSummary, FailedRunsCountAsLostAndStayOutOfTheMeans) {
    const auto levels = balance::summarize(someRuns());
    ASSERT_EQ(levels.size(), 2u);
    // Level 2 comes first in the list, so this also checks that the summaries are sorted by level.
    EXPECT_EQ(levels[0].level, 1);
    EXPECT_EQ(levels[0].wins, 2);
    EXPECT_EQ(levels[0].seeds, 2);
    EXPECT_DOUBLE_EQ(levels[0].healthLeftMean, 95.0);
    EXPECT_DOUBLE_EQ(levels[0].timeMeanSeconds, 17.5);
    EXPECT_DOUBLE_EQ(levels[0].arrowsMean, 7.5);
    EXPECT_DOUBLE_EQ(levels[0].headshotsMean, 3.5);

    const balance::LevelSummary& two = levels[1];
    EXPECT_EQ(two.wins, 1);
    EXPECT_EQ(two.seeds, 4) << "the crash and the hang are runs of the level";
    EXPECT_EQ(two.failures, 2);
    EXPECT_EQ(two.finished, 2);
    // One win in four runs: dividing by the two finished ones would give 0.5 and hide the
    // failures.
    EXPECT_DOUBLE_EQ(two.winRate(), 0.25);
    // Only seeds 1 and 3 finished, so the mean is (80 + 0) / 2 = 40. Counting the failed runs as
    // zeros would give 20.
    EXPECT_DOUBLE_EQ(two.healthLeftMean, 40.0);
    EXPECT_DOUBLE_EQ(two.timeMeanSeconds, 25.0);
    EXPECT_DOUBLE_EQ(two.arrowsMean, 8.0);
    EXPECT_DOUBLE_EQ(two.headshotsMean, 2.5);
}

TEST(LevelSummary, ALevelWhoseRunsAllFailedHasNoWinsAndZeroMeans) {
    const auto levels = balance::summarize({failedRun(5, 1, RunOutcome::Ending::NoResult, "no result line")});
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0].wins, 0);
    EXPECT_EQ(levels[0].seeds, 1);
    // No run finished, so dividing by that count would give NaN, which equals nothing and would
    // fail here.
    EXPECT_DOUBLE_EQ(levels[0].timeMeanSeconds, 0.0);
}

TEST(LevelSummary, TheCsvHasTheHeaderAndOneRowPerLevel) {
    EXPECT_EQ(balance::csvText(balance::summarize(someRuns())),
              "level,wins,seeds,health_left_mean,time_mean_s,arrows_mean,headshots_mean\n"
              "1,2,2,95.00,17.50,7.50,3.50\n"
              "2,1,4,40.00,25.00,8.00,2.50\n");
    // An empty list still gives the header.
    EXPECT_EQ(balance::csvText({}), "level,wins,seeds,health_left_mean,time_mean_s,arrows_mean,headshots_mean\n");
}

TEST(LevelSummary, TheFailuresAreListedWithTheirReason) {
    // Seed 3 of level 2 was lost but ended properly, so it is not listed.
    EXPECT_EQ(balance::failuresText(someRuns()),
              "level 2 seed 2: killed by signal 11\n"
              "level 2 seed 4: stopped after the time allowed\n");
}

TEST(LevelSummary, TheTableHasARowPerLevel) {
    const std::string table = balance::tableText(balance::summarize(someRuns()));
    // Only this part of the row is searched for, spacing included, so the column widths matter
    // here but the heading and the later columns may change.
    EXPECT_NE(table.find("    1     2 / 2         100%"), std::string::npos) << table;
    EXPECT_NE(table.find("    2     1 / 4          25%"), std::string::npos) << table;
}

}  // namespace
