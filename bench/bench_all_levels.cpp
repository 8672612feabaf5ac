// Every campaign level that has a scene, as the balance run plays it: headless, by the
// self-playing player, with the gear a player is expected to carry into it. The cost of one
// frame at the busiest moment of any level (the most soldiers standing, then missiles in the
// air), found by playing each level once, and the wall time of the whole campaign played in one
// game process from a fresh data folder (`bowfall --headless --autoplay --levels N`).

#include "apps/balance/balance_run.h"
#include "apps/balance/gear_writer.h"
#include "bench/support/battle_busyness.h"
#include "bench/support/game_process.h"
#include "bench/support/self_played_game.h"
#include "combat/combat_tuning.h"
#include "content/balance/expected_progression.h"
#include "platform/storage/asset_folder.h"
#include "shell/game_data.h"

#include <benchmark/benchmark.h>


#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr long kFrameCap = 60L * 900;
constexpr int kBusyWindow = 60;  // frames measured around the busiest one
constexpr std::uint64_t kSeed = 1;

// The designer data the expected gear is written from, read once.
struct GearData {
    shell::GameData game;
    content::ExpectedProgression progression;
    int goldPerCoin = 0;
};

const GearData& gearData() {
    static const GearData data = [] {
        GearData d;
        auto game = shell::loadGameData(platform::assetRoot());
        auto progression = content::loadExpectedProgression(platform::assetPath(content::kExpectedProgressionFile));
        auto combat = combat::loadCombatTuning(platform::assetPath("combat").string());
        if (!game.data || !progression.progression || !combat.value) {
            std::fprintf(stderr, "bench_all_levels: the designer data did not load\n");
            std::exit(1);
        }
        d.game = std::move(*game.data);
        d.progression = std::move(*progression.progression);
        d.goldPerCoin = combat.value->feedback.goldPerCoin;
        return d;
    }();
    return data;
}

std::unique_ptr<bench::SelfPlayedGame> levelWithGear(int level) {
    bench::GameSetup setup;
    setup.scene = "campaign:" + std::to_string(level);
    setup.seed = kSeed;
    setup.prepareFolder = [level](const std::filesystem::path& folder) {
        const GearData& d = gearData();
        const std::string problem = balance::writeExpectedGear(folder, level, {&d.game, &d.progression, d.goldPerCoin});
        if (!problem.empty()) {
            std::fprintf(stderr, "bench_all_levels: level %d: %s\n", level, problem.c_str());
            std::exit(1);
        }
    };
    return std::make_unique<bench::SelfPlayedGame>(std::move(setup));
}

struct BusiestFrame {
    int level = 0;
    long frame = 0;
    bench::BattleCrowd crowd;
};

// Each level played once; the frame with the biggest crowd of all (the earliest such).
const BusiestFrame& busiestFrame() {
    static const BusiestFrame busiest = [] {
        BusiestFrame best;
        int most = -1;
        for (const int level : balance::levelsWithScenes(platform::assetRoot())) {
            auto game = levelWithGear(level);
            BusiestFrame own{level, 0, {}};
            for (long f = 1; f < kFrameCap && !game->over(); ++f) {
                game->frame();
                const bench::BattleCrowd crowd = bench::battleCrowd(game->engine());
                if (crowd.busyness() > own.crowd.busyness()) own = {level, f, crowd};
            }
            std::printf("level %d: busiest at frame %ld (%d soldiers, %d missiles)\n", level, own.frame,
                        own.crowd.soldiers, own.crowd.missiles);
            if (own.crowd.busyness() > most) {
                most = own.crowd.busyness();
                best = own;
            }
        }
        return best;
    }();
    return busiest;
}

// The busiest level played up to just before its busiest stretch.
std::unique_ptr<bench::SelfPlayedGame> gameBeforeBusiest() {
    const BusiestFrame& busiest = busiestFrame();
    auto game = levelWithGear(busiest.level);
    for (long f = 1; f < busiest.frame - kBusyWindow / 2; ++f) game->frame();
    return game;
}

void BM_CampaignFrameBusyAll(benchmark::State& state) {
    std::unique_ptr<bench::SelfPlayedGame> game = gameBeforeBusiest();
    int left = kBusyWindow;
    for (auto _ : state) {
        if (left == 0) {
            state.PauseTiming();
            game.reset();  // the old game's teardown clears the registry the next one fills
            game = gameBeforeBusiest();
            left = kBusyWindow;
            state.ResumeTiming();
        }
        game->frame();
        --left;
    }
}
BENCHMARK(BM_CampaignFrameBusyAll)->Unit(benchmark::kMicrosecond);

double microsecondsPerBusyFrame() {
    std::vector<double> runs;
    for (int r = 0; r < 5; ++r) {
        std::unique_ptr<bench::SelfPlayedGame> game = gameBeforeBusiest();
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kBusyWindow; ++i) game->frame();
        runs.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() /
                       kBusyWindow);
    }
    std::sort(runs.begin(), runs.end());
    return runs[runs.size() / 2];
}

// Wall time of `bowfall --headless --autoplay --levels N` from a fresh data folder, N the levels
// that have a scene: the menu, the map and each level in turn, as a new player goes through them.
double allLevelsSeconds() {
    const std::size_t levels = balance::levelsWithScenes(platform::assetRoot()).size();
    return bench::medianFreshRunSeconds(BOWFALL_GAME_PATH,
                                        {"--seed", std::to_string(kSeed), "--autoplay", "--levels", std::to_string(levels)},
                                        3, "play the levels through");
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const BusiestFrame& busiest = busiestFrame();
    std::printf("busiest: level %d frame %ld\n", busiest.level, busiest.frame);
    std::printf("bench: campaign_frame_busy_all %.1f us\n", microsecondsPerBusyFrame());
    std::printf("bench: campaign_all_levels_autoplay %.2f s\n", allLevelsSeconds());
    return 0;
}
