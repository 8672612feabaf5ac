// The infinity run as the self-playing player plays it, headless. The cost of one frame at the
// busiest moment of the late waves (17 to 20: the fullest sub-waves and the last boss with his
// platforms and barrage; the most enemies standing, then missiles in the air), and the wall time
// of a whole run played by the game's own process from a fresh data folder
// (`bowfall --headless --scene infinity --autoplay`).

#include "bench/support/battle_busyness.h"
#include "bench/support/game_process.h"
#include "bench/support/self_played_game.h"
#include "infinity/run/scene_infinity_manager.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr long kFrameCap = 60L * 1800;
constexpr int kBusyWindow = 60;  // frames measured around the busiest one
constexpr int kFromWave = 17;
constexpr std::uint64_t kSeed = 1;

std::unique_ptr<bench::SelfPlayedGame> lateRun() {
    bench::GameSetup setup;
    setup.scene = "infinity";
    setup.seed = kSeed;
    setup.fromWave = kFromWave;
    return std::make_unique<bench::SelfPlayedGame>(std::move(setup));
}

struct BusiestFrame {
    long frame = 0;
    int wave = 0;
    bench::BattleCrowd crowd;
};

// The late waves played once; the frame with the biggest crowd (the earliest such).
const BusiestFrame& busiestFrame() {
    static const BusiestFrame busiest = [] {
        BusiestFrame best;
        auto game = lateRun();
        for (long f = 1; f < kFrameCap && !game->over(); ++f) {
            game->frame();
            const bench::BattleCrowd crowd = bench::battleCrowd(game->engine());
            if (crowd.busyness() > best.crowd.busyness()) {
                const auto* run = infinity::sceneInfinityManager::Instance();
                best = {f, run ? run->stopPointstt : 0, crowd};
            }
        }
        if (best.frame == 0) {
            std::fprintf(stderr, "bench_infinity: the run from wave %d sent no enemy\n", kFromWave);
            std::exit(1);
        }
        return best;
    }();
    return busiest;
}

std::unique_ptr<bench::SelfPlayedGame> gameBeforeBusiest() {
    const BusiestFrame& busiest = busiestFrame();
    auto game = lateRun();
    for (long f = 1; f < busiest.frame - kBusyWindow / 2; ++f) game->frame();
    return game;
}

void BM_InfinityFrameBusy(benchmark::State& state) {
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
BENCHMARK(BM_InfinityFrameBusy)->Unit(benchmark::kMicrosecond);

// The frames around the busiest one, a mean per frame; the median of five rounds.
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

// Wall time of a whole self-played run, start to the menu after the result screen.
double wholeRunSeconds() {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("bowfall-bench-infinity-" + std::to_string(::getpid()));
    std::vector<double> runs;
    for (int r = 0; r < 3; ++r) {
        std::filesystem::remove_all(folder);
        const std::optional<double> seconds =
            bench::runQuietly({BOWFALL_GAME_PATH, "--headless", "--data-dir", folder.string(), "--seed",
                               std::to_string(kSeed), "--scene", "infinity", "--autoplay"});
        if (!seconds) {
            std::fprintf(stderr, "bench_infinity: %s did not play the run through cleanly\n", BOWFALL_GAME_PATH);
            std::exit(1);
        }
        runs.push_back(*seconds);
    }
    std::filesystem::remove_all(folder);
    std::sort(runs.begin(), runs.end());
    return runs[runs.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const BusiestFrame& busiest = busiestFrame();
    std::printf("busiest: wave %d frame %ld (%d enemies, %d missiles)\n", busiest.wave, busiest.frame,
                busiest.crowd.soldiers, busiest.crowd.missiles);
    std::printf("bench: infinity_frame_busy %.1f us\n", microsecondsPerBusyFrame());
    std::printf("bench: infinity_run_autoplay %.2f s\n", wholeRunSeconds());
    return 0;
}
