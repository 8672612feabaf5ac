// Level 1 as the self-playing run plays it, headless, with the draw list built every frame
// but never painted: the cost of one frame at the level's busiest (the most soldiers standing,
// arrows in the air) and the wall time of the whole level from the start to the menu.

#include "combat/arrow_infinity.h"
#include "combat/enemy_controller.h"
#include "content/autoplay/level_autoplayer.h"
#include "content/campaign/campaign_scenes.h"
#include "content/scenes/quit_request.h"
#include "content/scenes/scene_directory.h"
#include "platform/ads/ad_service_system.h"
#include "platform/ads/simulated_ad_overlay.h"
#include "platform/ads/simulated_ad_service.h"
#include "platform/ads/simulated_ad_settings_loader.h"
#include "platform/audio/silent_audio_device.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/render/render_system.h"
#include "platform/storage/asset_folder.h"
#include "platform/storage/fake_clock.h"
#include "platform/storage/storage.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace platform;

constexpr double kFrame = 1.0 / 60.0;
constexpr long kFrameCap = 60L * 600;
constexpr int kBusyWindow = 60;  // frames measured around the busiest one

// One headless game started as `bowfall --headless --scene campaign:1 --autoplay` starts it,
// with a data folder of its own.
class Game {
public:
    explicit Game(std::uint64_t seed) : folder_(freshFolder()) {
        AppRegistry::get().reset();
        AppRegistry::get().logSink = [](LogLevel, std::string_view) {};
        storage_ = std::make_unique<Storage>(folder_);
        storage_->setDurable(false);
        AppRegistry::get().setService<Storage>(storage_.get());
        AppRegistry::get().setService<Clock>(&clock_);
        AppRegistry::get().setService<AudioDevice>(&device_);
        AppRegistry::get().setService<content::QuitRequest>(&quit_);
        auto ads = loadSimulatedAdSettings(assetPath("ads/simulation.json"));
        adService_ = std::make_unique<SimulatedAdService>(ads.settings.value_or(SimulatedAdSettings{}));
        EngineSettings settings;
        settings.seed = seed;
        engine_ = std::make_unique<Engine>(settings);
        RenderSystem::ensure(*engine_);
        engine_->addSystem<AdServiceSystem>(*engine_, *adService_);
        {
            Engine::ConstructionScope scope(*engine_);
            SimulatedAdOverlay::create(*engine_);
        }
        content::SceneDirectory directory;
        content::registerCampaignScenes(directory);
        content::SceneLaunch launch;
        launch.name = "campaign:1";
        launch.autoplay = true;
        launch.seed = seed;
        directory.start(*engine_, launch);
    }
    ~Game() {
        engine_.reset();
        AppRegistry::get().reset();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Engine& engine() { return *engine_; }
    bool over() const { return quit_.requested(); }
    void frame() { engine_->runFrame(kFrame); }

    // Soldiers standing count most, then missiles in the air.
    int busyness() const {
        int soldiers = 0;
        int missiles = 0;
        for (const auto& object : engine_->objects()) {
            if (!object->activeInHierarchy() || object->isBeingDestroyed()) continue;
            if (const auto* s = object->getComponent<combat::EnemyController>(); s && !s->IsEnemyDead) ++soldiers;
            if (const auto* m = object->getComponent<combat::ArrowInfinity>(); m && !m->hasHit) ++missiles;
        }
        return soldiers * 100 + missiles;
    }

private:
    static std::filesystem::path freshFolder() {
        static int runs = 0;
        auto folder = std::filesystem::temp_directory_path() /
                      ("bowfall-bench-campaign-" + std::to_string(::getpid()) + "-" + std::to_string(++runs));
        std::filesystem::remove_all(folder);
        return folder;
    }

    std::filesystem::path folder_;
    std::unique_ptr<Storage> storage_;
    FakeClock clock_;
    SilentAudioDevice device_;
    content::QuitRequest quit_;
    std::unique_ptr<SimulatedAdService> adService_;
    std::unique_ptr<Engine> engine_;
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
