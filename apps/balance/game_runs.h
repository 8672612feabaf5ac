#pragma once
// Runs the game's executable many times at once, each run in a process of its own (the game's
// single-instance registries allow one game per process), a fixed number at a time: it
// collects what each printed on its standard output, its exit, and stops a run that takes
// longer than allowed.

#include "apps/balance/run_outcome.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace balance {

struct GameRun {
    int level = 0;
    std::uint64_t seed = 0;
    std::vector<std::string> args;   // after the executable's own name
    std::filesystem::path errorLog;  // where its standard error goes
};

struct RunProgress {
    std::size_t done = 0;
    std::size_t total = 0;
    std::size_t running = 0;
    std::size_t failed = 0;
};

// Runs every one of `runs` with `game`, at most `jobs` at a time, each stopped after
// `timeoutSeconds` of wall time; `progress` is told after each start and end. The outcomes
// come back in the order of `runs`.
std::vector<RunOutcome> runGames(const std::filesystem::path& game, const std::vector<GameRun>& runs, int jobs,
                                 double timeoutSeconds, const std::function<void(const RunProgress&)>& progress);

}  // namespace balance
