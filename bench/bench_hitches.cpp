// Hitches: every frame of level 1 as the self-playing run plays it from the title screen,
// into the level behind the loading panel and back to the title, timed one by one with the
// SDL_mixer device open (on SDL's dummy audio driver, which still mixes) and the saves
// written as the game writes them: durable, through the journal. Headless and unpainted, so
// the figures are the engine's, the game's, the mixer's and the disk's share of a frame.

#include "apps/game/frame_report.h"
#include "content/autoplay/level_autoplayer.h"
#include "content/campaign/campaign_scenes.h"
#include "content/scenes/quit_request.h"
#include "content/scenes/scene_directory.h"
#include "platform/ads/ad_service_system.h"
#include "platform/ads/simulated_ad_overlay.h"
#include "platform/ads/simulated_ad_service.h"
#include "platform/ads/simulated_ad_settings_loader.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/render/render_system.h"
#include "platform/sdl/audio/sdl_mixer_audio_device.h"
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
constexpr const char* kLevel = "campaign:1";
constexpr const char* kTitle = "title";

struct TimedFrame {
    std::string scene;  // the scene the frame started in
    bool changing = false;
    double ms = 0.0;
    int saves = 0;  // files put in place during the frame
};

// One game as `bowfall --scene title --autoplay` starts it, with a data folder of its own and
// the real sound output's mixer.
class Game {
public:
    Game() : folder_(freshFolder()) {
        AppRegistry::get().reset();
        AppRegistry::get().logSink = [](LogLevel, std::string_view) {};
        storage_ = std::make_unique<Storage>(folder_);
        // Counts what is written; never makes a write fail.
        storage_->setFailureHook([this](WriteStage stage) {
            if (stage == WriteStage::Rename) ++saves_;
            return false;
        });
        audio_ = SdlMixerAudioDevice::open("dummy");
        AppRegistry::get().setService<Storage>(storage_.get());
        AppRegistry::get().setService<Clock>(&clock_);
        AppRegistry::get().setService<AudioDevice>(audio_.get());
        AppRegistry::get().setService<content::QuitRequest>(&quit_);
        auto ads = loadSimulatedAdSettings(assetPath("ads/simulation.json"));
        adService_ = std::make_unique<SimulatedAdService>(ads.settings.value_or(SimulatedAdSettings{}));
        engine_ = std::make_unique<Engine>(EngineSettings{});
        RenderSystem::ensure(*engine_);
        engine_->addSystem<AdServiceSystem>(*engine_, *adService_);
        {
            Engine::ConstructionScope scope(*engine_);
            SimulatedAdOverlay::create(*engine_);
        }
        content::SceneDirectory directory;
        content::registerCampaignScenes(directory);
        content::SceneLaunch launch;
        launch.name = kTitle;
        launch.autoplay = true;
        directory.start(*engine_, launch);
    }
    ~Game() {
        engine_.reset();
        AppRegistry::get().reset();
        audio_.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    bool over() const { return quit_.requested(); }
    const std::string& audioName() const { return audioNameOf_ = std::string(audio_->name()); }

    TimedFrame frame() {
        TimedFrame timed{engine_->scenes().activeName(), engine_->scenes().changing()};
        const int savesBefore = saves_;
        const auto start = std::chrono::steady_clock::now();
        engine_->runFrame(kFrame);
        audio_->update(kFrame);
        timed.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        timed.saves = saves_ - savesBefore;
        return timed;
    }

private:
    static std::filesystem::path freshFolder() {
        static int runs = 0;
        auto folder = std::filesystem::temp_directory_path() /
                      ("bowfall-bench-hitches-" + std::to_string(::getpid()) + "-" + std::to_string(++runs));
        std::filesystem::remove_all(folder);
        return folder;
    }

    std::filesystem::path folder_;
    std::unique_ptr<Storage> storage_;
    int saves_ = 0;
    std::unique_ptr<AudioDevice> audio_;
    mutable std::string audioNameOf_;
    FakeClock clock_;
    content::QuitRequest quit_;
    std::unique_ptr<SimulatedAdService> adService_;
    std::unique_ptr<Engine> engine_;
};

// The whole run, title to title, frame by frame.
std::vector<TimedFrame> playThrough() {
    Game game;
    std::vector<TimedFrame> frames;
    for (long f = 0; f < kFrameCap && !game.over(); ++f) frames.push_back(game.frame());
    return frames;
}

void BM_Level1FromTitleToTitle(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(playThrough().size());
}
BENCHMARK(BM_Level1FromTitleToTitle)->Unit(benchmark::kMillisecond)->Iterations(1);

struct Figures {
    double levelMedian = 0.0;
    double levelWorst = 0.0;
    double levelWorstWithoutSave = 0.0;
    double levelWorstWithSave = 0.0;
    double intoLevelMedian = 0.0;
    double intoLevelWorst = 0.0;
    double toTitleMedian = 0.0;
    double toTitleWorst = 0.0;
};

double medianOf(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double worstOf(const std::vector<double>& values) {
    return values.empty() ? 0.0 : *std::max_element(values.begin(), values.end());
}

Figures figuresOf(const std::vector<TimedFrame>& frames) {
    std::vector<double> level, levelWithSave, levelWithoutSave, intoLevel, toTitle;
    for (const TimedFrame& f : frames) {
        if (f.scene == kLevel && !f.changing) {
            level.push_back(f.ms);
            (f.saves > 0 ? levelWithSave : levelWithoutSave).push_back(f.ms);
        } else if (f.scene == kTitle && f.changing) {
            intoLevel.push_back(f.ms);
        } else if (f.scene == kLevel && f.changing) {
            toTitle.push_back(f.ms);
        }
    }
    return {medianOf(level),        worstOf(level),    worstOf(levelWithoutSave), worstOf(levelWithSave),
            medianOf(intoLevel),    worstOf(intoLevel), medianOf(toTitle),        worstOf(toTitle)};
}

// The slowest frames of one run, for whoever hunts a hitch.
void printSlowest(const std::vector<TimedFrame>& frames) {
    std::vector<std::size_t> order(frames.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    const std::size_t shown = std::min<std::size_t>(8, order.size());
    std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(shown), order.end(),
                      [&](std::size_t a, std::size_t b) { return frames[a].ms > frames[b].ms; });
    std::printf("slowest frames:");
    for (std::size_t k = 0; k < shown; ++k) {
        const TimedFrame& f = frames[order[k]];
        std::printf(" %zu (%s%s%s) %.2f ms%s", order[k] + 1, f.changing ? "change from " : "", f.scene.c_str(),
                    f.saves > 0 ? ", saves" : "", f.ms, k + 1 < shown ? "," : "\n");
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    {
        Game probe;
        std::printf("audio device: %s\n", probe.audioName().c_str());
    }
    // Five runs; each figure is the median of its five.
    std::vector<Figures> runs;
    for (int r = 0; r < 5; ++r) {
        const std::vector<TimedFrame> frames = playThrough();
        if (r == 0) printSlowest(frames);
        runs.push_back(figuresOf(frames));
    }
    auto medianRun = [&runs](double Figures::*field) {
        std::vector<double> values;
        for (const Figures& f : runs) values.push_back(f.*field);
        return medianOf(values);
    };
    std::printf("bench: worst_frame_level1 %.2f ms\n", medianRun(&Figures::levelWorst));
    std::printf("bench: median_frame_level1 %.3f ms\n", medianRun(&Figures::levelMedian));
    std::printf("bench: worst_frame_level1_with_save %.2f ms\n", medianRun(&Figures::levelWorstWithSave));
    std::printf("bench: worst_frame_level1_without_save %.2f ms\n", medianRun(&Figures::levelWorstWithoutSave));
    std::printf("bench: median_frame_change_to_level1 %.3f ms\n", medianRun(&Figures::intoLevelMedian));
    std::printf("bench: worst_frame_change_to_level1 %.2f ms\n", medianRun(&Figures::intoLevelWorst));
    std::printf("bench: median_frame_change_to_title %.3f ms\n", medianRun(&Figures::toTitleMedian));
    std::printf("bench: worst_frame_change_to_title %.2f ms\n", medianRun(&Figures::toTitleWorst));
    return 0;
}
