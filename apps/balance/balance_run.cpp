/*
 * Prepares and launches the balance runs, one game process for each pair of level and seed. The
 * data is loaded and the requested levels are checked against those with a scene before any folder
 * is made. Each level's gear is then written once and copied for every seed, the list of runs goes
 * to runGames, and failed runs get the last line of their error log added to their detail. A
 * problem before the launch returns early with error set and no runs.
 */
#include "apps/balance/balance_run.h"

#include "apps/balance/game_runs.h"
#include "apps/balance/gear_writer.h"
#include "combat/combat_tuning.h"
#include "content/balance/expected_progression.h"
#include "content/campaign/level_catalogue.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>

namespace balance {

namespace {

// Pads level numbers so that folder names sort in level order: 3 gives "03", 12 stays "12".
std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// The last line a failed run wrote on its standard error, to say why it failed.
std::string lastLineOf(const std::filesystem::path& file) {
    // A file that cannot be opened leaves the stream failed, so the loop never runs and the empty
    // result tells the caller there is nothing to add.
    std::ifstream in(file);
    std::string line;
    std::string last;
    while (std::getline(in, line)) {
        if (!line.empty()) last = line;
    }
    return last;
}

void showProgress(const RunProgress& p, std::chrono::steady_clock::time_point since) {
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
    // The carriage return writes over the previous line, and the trailing spaces cover what is
    // left of it when the new text is a little shorter.
    std::fprintf(stderr, "\rbalance: %zu/%zu runs done, %zu running, %zu failed, %.0f s   ", p.done, p.total, p.running,
                 p.failed, seconds);
    std::fflush(stderr);
}

}  // namespace

std::vector<int> levelsWithScenes(const std::filesystem::path& assetsFolder) {
    std::vector<int> levels;
    const content::LevelCatalogue catalogue =
        content::LevelCatalogue::scan(assetsFolder / content::kCampaignLevelFolder);
    for (const content::CampaignLevelFile& file : catalogue.files()) levels.push_back(file.number);
    return levels;
}

BalanceRunResult runBalance(const BalanceOptions& options, const std::filesystem::path& game,
                            const std::filesystem::path& assetsFolder, const std::filesystem::path& workFolder) {
    BalanceRunResult out;
    const shell::GameDataLoad data = shell::loadGameData(assetsFolder);
    if (!data.data) {
        for (const std::string& line : data.errors) out.error += line + "\n";
        return out;
    }
    // Takes the item catalogue from the game data, which is why that has to load first.
    const auto progression =
        content::loadExpectedProgression(assetsFolder / content::kExpectedProgressionFile, &data.data->catalogue);
    if (!progression.progression) {
        out.error = progression.error;
        return out;
    }
    const auto combat = combat::loadCombatTuning((assetsFolder / "combat").string());
    if (!combat.value) {
        out.error = combat.error;
        return out;
    }

    const std::vector<int> playable = levelsWithScenes(assetsFolder);
    std::vector<int> levels = options.levels.empty() ? playable : options.levels;
    for (const int level : levels) {
        if (std::find(playable.begin(), playable.end(), level) == playable.end()) {
            out.error = "--levels: level " + std::to_string(level) + " has no scene (no " +
                        content::campaignLevelFileName(level) + ")";
            // Sets a mistake in the command line apart from data and disk failures, which leave
            // this flag alone.
            out.badArguments = true;
            return out;
        }
    }
    // Reached only when no levels were asked for: a listed level would already have failed the
    // check above.
    if (levels.empty()) {
        out.error = "no campaign level has a scene";
        return out;
    }

    // Each level's gear once, then a copy of it for every run (a run writes into its folder).
    std::error_code ec;
    // Makes workFolder itself as well. The error_code overload reports a failure through ec, so it
    // can be returned as a message and not thrown.
    std::filesystem::create_directories(workFolder / "logs", ec);
    if (ec) {
        out.error = workFolder.string() + ": cannot be made (" + ec.message() + ")";
        return out;
    }
    // Holds pointers into data and progression, so both must stay alive while the gear is being
    // written.
    GearSources sources{&*data.data, &*progression.progression, combat.value->feedback.goldPerCoin};
    std::vector<GameRun> runs;
    for (const int level : levels) {
        const std::filesystem::path gear = workFolder / ("gear-" + twoDigits(level));
        if (const std::string problem = writeExpectedGear(gear, level, sources); !problem.empty()) {
            out.error = "level " + std::to_string(level) + ": " + problem;
            return out;
        }
        for (int seed = 1; seed <= options.seeds; ++seed) {
            // Level 3 with seed 12 gives "run-03-12", used for both the data folder and the log,
            // so runs going on at the same time do not share either.
            const std::string name = "run-" + twoDigits(level) + "-" + std::to_string(seed);
            const std::filesystem::path folder = workFolder / name;
            // No overwrite option is given, so a file left in this folder by an earlier use makes
            // the copy report an error instead of being replaced.
            std::filesystem::copy(gear, folder, std::filesystem::copy_options::recursive, ec);
            if (ec) {
                out.error = folder.string() + ": cannot be made (" + ec.message() + ")";
                return out;
            }
            GameRun run;
            run.level = level;
            run.seed = static_cast<std::uint64_t>(seed);
            run.args = {"--headless",
                        "--data-dir",
                        folder.string(),
                        "--seed",
                        std::to_string(seed),
                        "--scene",
                        "campaign:" + std::to_string(level),
                        "--autoplay"};
            run.errorLog = workFolder / "logs" / (name + ".txt");
            runs.push_back(std::move(run));
        }
    }

    // Zero means one per core. hardware_concurrency may itself return 0 when the count is unknown,
    // hence the floor of 1.
    const int jobs =
        options.jobs > 0 ? options.jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::fprintf(stderr, "balance: %zu level(s) x %d seed(s), %d at a time\n", levels.size(), options.seeds, jobs);
    const auto since = std::chrono::steady_clock::now();
    // The line is rewritten as runs end (and once at the start), not at every start.
    std::size_t shownDone = static_cast<std::size_t>(-1);
    out.runs = runGames(game, runs, jobs, options.timeoutSeconds, [&](const RunProgress& p) {
        // shownDone starts at the largest size_t, which no real count reaches, so the first call
        // prints even with 0 runs done.
        if (p.done == shownDone) return;
        shownDone = p.done;
        showProgress(p, since);
    });
    std::fprintf(stderr, "\n");
    // Relies on runGames giving its outcomes in the order of runs, since the same index picks the
    // outcome and its log.
    for (std::size_t i = 0; i < out.runs.size(); ++i) {
        RunOutcome& run = out.runs[i];
        if (!run.failed()) continue;
        if (const std::string why = lastLineOf(runs[i].errorLog); !why.empty()) run.detail += " - " + why;
    }
    return out;
}

}  // namespace balance
