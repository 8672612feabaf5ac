#pragma once
// One balance run: every campaign level that has a scene (or the ones asked for) played
// headless by the self-playing player, once per seed, each in a fresh data folder holding the
// gear a player is expected to have by then; the runs spread over the machine's cores.

#include "apps/balance/balance_options.h"
#include "apps/balance/run_outcome.h"

#include <filesystem>
#include <string>
#include <vector>

namespace balance {

struct BalanceRunResult {
    std::vector<RunOutcome> runs;
    std::string error;          // the run could not be made (bad data, a level without a scene, ...)
    bool badArguments = false;  // it was the command line that asked for what cannot be
};

// The levels that have a scene: one file per level in the asset folder's campaign/ folder.
std::vector<int> levelsWithScenes(const std::filesystem::path& assetsFolder);

// Plays the runs; `game` is the game's executable, `workFolder` a folder of its own for the
// data folders (made and filled here). The progress line goes to standard error.
BalanceRunResult runBalance(const BalanceOptions& options, const std::filesystem::path& game,
                            const std::filesystem::path& assetsFolder, const std::filesystem::path& workFolder);

}  // namespace balance
