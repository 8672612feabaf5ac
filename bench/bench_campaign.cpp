// Level 1 as the self-playing run plays it, headless, with the draw list built every frame
// but never painted: the cost of one frame at the level's busiest (the most soldiers standing,
// arrows in the air) and the wall time of the whole level from the start to the menu.

#include "bench/support/battle_busyness.h"
#include "bench/support/self_played_game.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace platform;

constexpr long kFrameCap = 60L * 600;
constexpr int kBusyWindow = 60;  // frames measured around the busiest one

// The self-playing level 1 with a way to tell its busiest moments.
class Game {
public:
    explicit Game(std::uint64_t seed) : game_(setupFor(seed)) {}

    Engine& engine() { return game_.engine(); }
    bool over() const { return game_.over(); }
    void frame() { game_.frame(); }

    // Soldiers standing count most, then missiles in the air.
    int busyness() { return bench::battleCrowd(game_.engine()).busyness(); }

private:
    static bench::GameSetup setupFor(std::uint64_t seed) {
        bench::GameSetup setup;
        setup.seed = seed;
        return setup;
    }

    bench::SelfPlayedGame game_;
};

// The frame at the middle of the busiest stretch of the level.
long busiestFrame() {
    Game game(1);
    long best = 0;
    int most = -1;
    for (long f = 1; f < kFrameCap && !game.over(); ++f) {
        game.frame();
        const int now = game.busyness();
        if (now > most) {
            most = now;
            best = f;
        }
    }
    return best;
}

// A game played up to just before the busiest stretch.
std::unique_ptr<Game> gameBefore(long busiest) {
    auto game = std::make_unique<Game>(1);
    for (long f = 1; f < busiest - kBusyWindow / 2; ++f) game->frame();
    return game;
}

void BM_CampaignFrameBusy(benchmark::State& state) {
    const long busiest = busiestFrame();
    std::unique_ptr<Game> game = gameBefore(busiest);
    int left = kBusyWindow;
    for (auto _ : state) {
        if (left == 0) {
            state.PauseTiming();
            game.reset();  // the old game's teardown clears the registry the next one fills
            game = gameBefore(busiest);
            left = kBusyWindow;
            state.ResumeTiming();
        }
        game->frame();
        --left;
    }
}
BENCHMARK(BM_CampaignFrameBusy)->Unit(benchmark::kMicrosecond);

void BM_CampaignLevel1Autoplay(benchmark::State& state) {
    for (auto _ : state) {
        Game game(1);
        for (long f = 0; f < kFrameCap && !game.over(); ++f) game.frame();
        benchmark::DoNotOptimize(game.over());
    }
}
BENCHMARK(BM_CampaignLevel1Autoplay)->Unit(benchmark::kMillisecond)->Iterations(3);

double microsecondsPerBusyFrame() {
    const long busiest = busiestFrame();
    std::vector<double> runs;
    for (int r = 0; r < 5; ++r) {
        std::unique_ptr<Game> game = gameBefore(busiest);
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kBusyWindow; ++i) game->frame();
        runs.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() /
                       kBusyWindow);
    }
    std::sort(runs.begin(), runs.end());
    return runs[runs.size() / 2];
}

double millisecondsPerLevel() {
    std::vector<double> runs;
    for (int r = 0; r < 5; ++r) {
        const auto start = std::chrono::steady_clock::now();
        Game game(1);
        for (long f = 0; f < kFrameCap && !game.over(); ++f) game.frame();
        runs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(runs.begin(), runs.end());
    return runs[runs.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("bench: campaign_frame_busy %.1f us\n", microsecondsPerBusyFrame());
    std::printf("bench: campaign_level1_autoplay %.1f ms\n", millisecondsPerLevel());
    return 0;
}
