// bowfall-balance: every campaign level played by itself with the expected gear, once per
// seed, summed up per level.
#include "apps/balance/balance_options.h"
#include "apps/balance/balance_run.h"
#include "apps/balance/level_summary.h"
#include "platform/storage/asset_folder.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    balance::BalanceOptions options;
    std::string error;
    if (!balance::parseBalanceOptions(args, options, error)) {
        std::fprintf(stderr, "bowfall-balance: %s\n%s", error.c_str(), balance::balanceUsage());
        return 2;
    }
    if (options.help) {
        std::fputs(balance::balanceUsage(), stdout);
        return 0;
    }
    const std::filesystem::path game = options.game.value_or(std::filesystem::path(BOWFALL_GAME_PATH));
    if (::access(game.c_str(), X_OK) != 0) {
        std::fprintf(stderr, "bowfall-balance: %s: not an executable game (give --game PATH)\n", game.c_str());
        return 2;
    }
    // The CSV's file is opened before the runs, so that a path it cannot be written to is said
    // at once rather than after minutes of play.
    std::ofstream csv;
    if (options.csv) {
        csv.open(*options.csv, std::ios::binary | std::ios::trunc);
        if (!csv) {
            std::fprintf(stderr, "bowfall-balance: --csv %s: cannot be written\n", options.csv->c_str());
            return 2;
        }
    }
    // The runs are headless: no window, no sound card.
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);

    const std::filesystem::path work =
        std::filesystem::temp_directory_path() / ("bowfall-balance-" + std::to_string(::getpid()));
    const balance::BalanceRunResult result = balance::runBalance(options, game, platform::assetRoot(), work);
    std::error_code ec;
    std::filesystem::remove_all(work, ec);
    if (!result.error.empty()) {
        std::fprintf(stderr, "bowfall-balance: %s\n", result.error.c_str());
        return result.badArguments ? 2 : 1;
    }

    const std::vector<balance::LevelSummary> levels = balance::summarize(result.runs);
    std::fputs(balance::tableText(levels).c_str(), stdout);
    const std::string failures = balance::failuresText(result.runs);
    if (!failures.empty()) std::printf("failed runs (counted as lost):\n%s", failures.c_str());
    int status = failures.empty() ? 0 : 1;
    if (options.csv) {
        csv << balance::csvText(levels);
        csv.close();
        if (!csv) {
            std::fprintf(stderr, "bowfall-balance: %s: cannot be written\n", options.csv->c_str());
            status = 1;
        } else {
            std::printf("csv: %s\n", options.csv->c_str());
        }
    }
    return status;
}
