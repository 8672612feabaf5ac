/*
 * Sets up a complete game, steps it frame by frame and takes it down again. The constructor puts
 * storage, clock, audio and the quit request into the app registry, builds the engine after them,
 * then starts the chosen scene through a scene directory. The registry is handed plain pointers to
 * things this object owns, so the order of teardown in the destructor matters as much as the order
 * of setup.
 */
#include "bench/support/self_played_game.h"

#include "apps/game/figure_warmer.h"
#include "content/autoplay/level_autoplayer.h"
#include "content/campaign/campaign_scenes.h"
#include "content/infinity/infinity_scenes.h"
#include "content/scenes/scene_directory.h"
#include "platform/ads/ad_service_system.h"
#include "platform/ads/simulated_ad_overlay.h"
#include "platform/ads/simulated_ad_settings_loader.h"
#include "platform/audio/silent_audio_device.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/render/render_system.h"
#include "platform/storage/asset_folder.h"
#include "shell/level_loader.h"

#include <unistd.h>

namespace bench {

using namespace platform;

namespace {

// The process id and a run counter keep the names apart: the second game of process 4242 gets
// bowfall-bench-game-4242-2. Anything left there by an earlier process with the same id is
// deleted, and the folder itself is not created here.
std::filesystem::path freshFolder() {
    static int runs = 0;
    auto folder = std::filesystem::temp_directory_path() /
                  ("bowfall-bench-game-" + std::to_string(::getpid()) + "-" + std::to_string(++runs));
    std::filesystem::remove_all(folder);
    return folder;
}

}  // namespace

SelfPlayedGame::SelfPlayedGame(GameSetup setup) : folder_(freshFolder()), audio_(std::move(setup.audio)) {
    if (setup.prepareFolder) setup.prepareFolder(folder_);
    // Clears whatever prepareFolder registered, so it has to come before the services below are
    // set.
    AppRegistry::get().reset();
    AppRegistry::get().logSink = [](LogLevel, std::string_view) {};
    if (!audio_) audio_ = std::make_unique<SilentAudioDevice>();
    storage_ = std::make_unique<Storage>(folder_);
    storage_->setDurable(setup.durableSaves);
    storage_->setBackgroundFlushing(setup.durableSaves);
    // Counts what is written; never makes a write fail.
    storage_->setFailureHook([this](WriteStage stage) {
        // Each file counts once, at its rename stage; the other stages pass uncounted.
        if (stage == WriteStage::Rename) ++filesWritten_;
        return false;
    });
    AppRegistry::get().setService<Storage>(storage_.get());
    AppRegistry::get().setService<Clock>(&clock_);
    AppRegistry::get().setService<AudioDevice>(audio_.get());
    AppRegistry::get().setService<content::QuitRequest>(&quit_);
    auto ads = loadSimulatedAdSettings(assetPath("ads/simulation.json"));
    adService_ = std::make_unique<SimulatedAdService>(ads.settings.value_or(SimulatedAdSettings{}));
    EngineSettings settings;
    settings.seed = setup.seed;
    engine_ = std::make_unique<Engine>(settings);
    RenderSystem::ensure(*engine_);
    engine_->addSystem<AdServiceSystem>(*engine_, *adService_);
    {
        Engine::ConstructionScope scope(*engine_);
        SimulatedAdOverlay::create(*engine_);
    }
    content::SceneDirectory directory;
    content::registerCampaignScenes(directory);
    content::registerInfinityScenes(directory);
    content::SceneLaunch launch;
    launch.name = setup.scene;
    launch.autoplay = setup.autoplay;
    launch.seed = setup.seed;
    launch.fromWave = setup.fromWave;
    directory.start(*engine_, launch);
    // As the game starts: every sound readied for the device and every figure read before the
    // first frame.
    shell::LevelLoader::prepareSounds();
    game::readAllFigures(*engine_);
    audio_->finishPreparing();
}

SelfPlayedGame::~SelfPlayedGame() {
    // The engine goes while the services its objects may still use are alive, and the registry
    // drops its pointers before their owners are freed.
    engine_.reset();
    AppRegistry::get().reset();
    audio_.reset();
    storage_.reset();  // its last flushes done before the folder goes
    std::error_code ec;
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(folder_, ec);
}

void SelfPlayedGame::frame() {
    engine_->runFrame(kFrameSeconds);
    audio_->update(kFrameSeconds);
}

}  // namespace bench
