// The infinity run as the self-playing player plays it, headless. The cost of one frame at the
// busiest moments of the late waves, 17 to 20, played by an archer as strong as a whole run
// makes him: the fullest sub-wave (the most enemies standing, then missiles in the air) and the
// last boss's fight (his platforms and his barrage under way); the dearer of the two is the
// figure. And the wall time of a whole run played by the game's own process from a fresh data
// folder (`bowfall --headless --scene infinity --autoplay`).

#include "bench/support/battle_busyness.h"
#include "bench/support/game_process.h"
#include "bench/support/self_played_game.h"
#include "combat/scene_instance.h"
#include "enemies/bosses/godfather20_controller.h"
#include "infinity/run/scene_infinity_manager.h"
#include "infinity/run_links.h"

#include <benchmark/benchmark.h>


#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr long kFrameCap = 60L * 1800;
constexpr int kBusyWindow = 60;  // frames measured around the busiest one
constexpr int kFromWave = 17;
// The level the self-played archer has reached by wave 17 of a whole run.
constexpr int kLevelAtFromWave = 11;
constexpr std::uint64_t kSeed = 1;

std::unique_ptr<bench::SelfPlayedGame> lateRun() {
    bench::GameSetup setup;
    setup.scene = "infinity";
    setup.seed = kSeed;
    setup.fromWave = kFromWave;
    auto game = std::make_unique<bench::SelfPlayedGame>(std::move(setup));
    // He comes to wave 17 as strong as a whole run makes him.
    game->frame();
    if (auto* archer = combat::sceneInstance<infinity::InfinityRunArcher>()) {
        while (archer->level() < kLevelAtFromWave) archer->LevelUp();
    }
    return game;
}

constexpr long kIntoTheBossFight = 60L * 8;  // frames after the last boss appears

struct BusiestFrame {
    long frame = 0;
    int wave = 0;
    bench::BattleCrowd crowd;
};

struct BusyMoments {
    BusiestFrame crowd;  // the biggest crowd of the late waves (the earliest such)
    long bossFight = 0;  // well into the last boss's fight
};

bool lastBossFights(const platform::Engine& engine) {
    for (const auto& object : engine.objects()) {
        if (!object->activeInHierarchy() || object->isBeingDestroyed()) continue;
        if (const auto* boss = object->getComponent<enemies::GodFather20Controller>(); boss && !boss->IsEnemyDead)
            return true;
    }
    return false;
}

// The late waves played once.
const BusyMoments& busyMoments() {
    static const BusyMoments moments = [] {
        BusyMoments m;
        auto game = lateRun();
        for (long f = 1; f < kFrameCap && !game->over(); ++f) {
            game->frame();
            const bench::BattleCrowd crowd = bench::battleCrowd(game->engine());
            if (crowd.busyness() > m.crowd.crowd.busyness()) {
                const auto* run = infinity::sceneInfinityManager::Instance();
                m.crowd = {f, run ? run->stopPointstt : 0, crowd};
            }
            if (m.bossFight == 0 && lastBossFights(game->engine())) m.bossFight = f + kIntoTheBossFight;
        }
        if (m.crowd.frame == 0 || m.bossFight == 0) {
            std::fprintf(stderr, "bench_infinity: the run from wave %d sent no enemy or no last boss\n", kFromWave);
            std::exit(1);
        }
        return m;
    }();
    return moments;
}

std::unique_ptr<bench::SelfPlayedGame> gameBefore(long frame) {
    auto game = lateRun();
    for (long f = 1; f < frame - kBusyWindow / 2; ++f) game->frame();
    return game;
}

std::unique_ptr<bench::SelfPlayedGame> gameBeforeBusiest() { return gameBefore(busyMoments().crowd.frame); }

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

// The frames around `frame`, a mean per frame; the median of five rounds.
double microsecondsPerFrameAround(long frame) {
    std::vector<double> runs;
    for (int r = 0; r < 5; ++r) {
        std::unique_ptr<bench::SelfPlayedGame> game = gameBefore(frame);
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
    return bench::medianFreshRunSeconds(BOWFALL_GAME_PATH, {"--seed", std::to_string(kSeed), "--scene", "infinity", "--autoplay"},
                                        3, "play the run through");
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const BusyMoments& moments = busyMoments();
    const double crowd = microsecondsPerFrameAround(moments.crowd.frame);
    const double boss = microsecondsPerFrameAround(moments.bossFight);
    std::printf("busiest crowd: wave %d frame %ld (%d enemies, %d missiles): %.1f us a frame\n", moments.crowd.wave,
                moments.crowd.frame, moments.crowd.crowd.soldiers, moments.crowd.crowd.missiles, crowd);
    std::printf("last boss's fight: frame %ld: %.1f us a frame\n", moments.bossFight, boss);
    std::printf("bench: infinity_frame_busy %.1f us\n", std::max(crowd, boss));
    std::printf("bench: infinity_run_autoplay %.2f s\n", wholeRunSeconds());
    return 0;
}
