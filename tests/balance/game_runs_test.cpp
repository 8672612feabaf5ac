// The runner starts real processes: a shell stands in for the game, printing, crashing or
// never ending as told.

#include "apps/balance/game_runs.h"

#include <gtest/gtest.h>

namespace {

using balance::GameRun;
using balance::RunOutcome;

// The script becomes the argument of "-c", so the program these runs are given to has to be a
// shell.
GameRun shell(int level, const std::string& script) {
    GameRun run;
    run.level = level;
    run.seed = static_cast<std::uint64_t>(level);
    run.args = {"-c", script};
    return run;
}

TEST(GameRuns, EachRunIsReadAndEndsAsItDid) {
    const std::vector<GameRun> runs = {
        shell(1, "echo 'result: won level 1 time 17.0 s arrows 8 headshots 3 health 100/100'"),
        shell(2, "echo 'result: lost level 2 time 9.0 s arrows 4 headshots 1 health 0/100'; exit 0"),
        shell(3, "kill -SEGV $$"),
        shell(4, "echo starting; exit 1"),
        shell(5, "while :; do :; done"),
    };
    std::size_t reports = 0;
    std::size_t mostAtOnce = 0;
    // At most two runs at once, with half a second allowed; only the endless loop of level 5 is
    // meant to reach that limit.
    const auto outcomes = balance::runGames("/bin/sh", runs, 2, 0.5, [&](const balance::RunProgress& p) {
        ++reports;
        mostAtOnce = std::max(mostAtOnce, p.running);
        EXPECT_EQ(p.total, runs.size());
    });
    ASSERT_EQ(outcomes.size(), runs.size());
    EXPECT_TRUE(outcomes[0].won());
    EXPECT_EQ(outcomes[1].ending, RunOutcome::Ending::Result);
    EXPECT_FALSE(outcomes[1].won());
    // A lost game is still a valid run: it ended with a result line.
    EXPECT_FALSE(outcomes[1].failed());
    EXPECT_EQ(outcomes[2].ending, RunOutcome::Ending::Crashed);
    // In the script $$ is the shell's own process id, so the shell itself dies of the signal.
    EXPECT_EQ(outcomes[2].detail, "killed by signal 11");
    // Printing something and exiting with 1 is neither a crash nor a result.
    EXPECT_EQ(outcomes[3].ending, RunOutcome::Ending::NoResult);
    EXPECT_EQ(outcomes[4].ending, RunOutcome::Ending::TimedOut) << "a run that never ends is stopped";
    for (std::size_t i = 0; i < runs.size(); ++i) EXPECT_EQ(outcomes[i].level, runs[i].level) << "in the order given";
    EXPECT_LE(mostAtOnce, 2u);
    // Five runs give at least ten reports; more are allowed.
    EXPECT_GE(reports, 2 * runs.size()) << "told of every start and every end";
}

TEST(GameRuns, AGameThatCannotBeStartedIsAFailedRun) {
    // The empty braces pass no progress callback. A failed start must still fill its place in the
    // outcomes.
    const auto outcomes = balance::runGames("/nonexistent/bowfall", {shell(1, "")}, 1, 5.0, {});
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_TRUE(outcomes[0].failed());
    EXPECT_FALSE(outcomes[0].won());
}

}  // namespace
