#include "apps/game/game_app.h"

#include "apps/game/app_pause.h"
#include "apps/game/figure_warmer.h"
#include "apps/game/frame_report.h"
#include "apps/game/registered_scenes.h"
#include "apps/game/run_schedule.h"
#include "campaign/spawn_trace.h"
#include "content/app/app_managers.h"
#include "content/scenes/quit_request.h"
#include "content/scenes/result_shown.h"
#include "content/startup/shipped_data_check.h"
#include "persistence/save_folder.h"
#include "platform/ads/ad_service_system.h"
#include "platform/ads/simulated_ad_overlay.h"
#include "platform/ads/simulated_ad_service.h"
#include "platform/ads/simulated_ad_settings_loader.h"
#include "platform/audio/silent_audio_device.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/render/render_system.h"
#include "platform/sdl/audio/sdl_mixer_audio_device.h"
#include "platform/sdl/png_file.h"
#include "platform/sdl/sdl_host.h"
#include "platform/storage/asset_folder.h"
#include "platform/storage/storage.h"
#include "platform/storage/system_clock.h"
#include "shell/level_loader.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

namespace game {

namespace {

constexpr double kFixedFrameSeconds = 1.0 / 60.0;

std::filesystem::path defaultDataFolder() {
    if (char* pref = SDL_GetPrefPath("Bowfall", "Bowfall")) {
        std::filesystem::path folder(pref);
        SDL_free(pref);
        return folder;
    }
    return std::filesystem::current_path() / "bowfall-data";
}

// An installed game carries its assets beside the executable; a build in the source tree
// reads the tree's own.
std::optional<std::filesystem::path> shippedAssetFolder() {
    char* base = SDL_GetBasePath();
    if (base == nullptr) return std::nullopt;
    std::filesystem::path folder = std::filesystem::path(base) / "assets";
    SDL_free(base);
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return std::nullopt;
    return folder;
}

bool offscreenDriverRequested() {
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    return driver && std::string(driver) == "offscreen";
}

// Every shipped file is read once before anything is built, so a bad one stops the game here
// with its name, not later in the scene that needs it. The figures it read are kept for the
// figure library.
std::optional<content::ShippedDataCheck> checkedShippedData(const std::filesystem::path& assetsFolder) {
    content::ShippedDataCheck check = content::checkShippedData(assetsFolder);
    if (check.ok()) return check;
    std::fprintf(stderr, "bowfall: the game's data did not load:\n");
    for (const std::string& line : check.errors) std::fprintf(stderr, "%s\n", line.c_str());
    return std::nullopt;
}

// The console shows the debug lines only when asked to; the level is put back when the run ends.
class ConsoleLogLevel {
public:
    explicit ConsoleLogLevel(bool verbose)
        : previous_(platform::Log::setConsoleLevel(verbose ? platform::LogLevel::Info : platform::LogLevel::Warning)) {}
    ~ConsoleLogLevel() { platform::Log::setConsoleLevel(previous_); }
    ConsoleLogLevel(const ConsoleLogLevel&) = delete;
    ConsoleLogLevel& operator=(const ConsoleLogLevel&) = delete;

private:
    platform::LogLevel previous_;
};

// Publishes a service for as long as it lives.
template <class T>
class Published {
public:
    explicit Published(T& service) : service_(service) { platform::AppRegistry::get().setService<T>(&service_); }
    ~Published() { platform::AppRegistry::get().clearService<T>(&service_); }
    Published(const Published&) = delete;
    Published& operator=(const Published&) = delete;

private:
    T& service_;
};

}  // namespace

int runGame(const GameOptions& options) {
    const ConsoleLogLevel logLevel(options.verbose);
    content::SceneDirectory directory;
    registerScenes(directory);
    if (options.listScenes) {
        for (const auto& entry : directory.entries()) std::printf("%-16s %s\n", entry.name.c_str(), entry.description.c_str());
        return 0;
    }
    const std::string sceneName = options.scene.empty() ? std::string(kDefaultScene) : options.scene;
    if (!directory.has(sceneName)) {
        std::fprintf(stderr, "bowfall: no scene \"%s\"; known scenes:", sceneName.c_str());
        for (const auto& entry : directory.entries()) std::fprintf(stderr, " %s", entry.name.c_str());
        std::fprintf(stderr, "\n");
        return 2;
    }

    // The offscreen video driver means the same as --headless: frames in memory.
    const bool headless = options.headless || offscreenDriverRequested();
    // Runs that count frames or take pictures step a fixed frame time, so the
    // same command line gives the same result with or without a window.
    const bool fixedFrames =
        headless || !options.screenshots.empty() || options.endScreenshot || options.frames || options.seconds;

    platform::AssetFolder assets{shippedAssetFolder().value_or(platform::assetRoot())};
    Published<platform::AssetFolder> publishedAssets(assets);
    std::optional<content::ShippedDataCheck> shippedData = checkedShippedData(assets.root);
    if (!shippedData) return 1;
    // A scene family's argument names something in the data (figures:NAME).
    if (const std::string problem = directory.argumentProblem(sceneName); !problem.empty()) {
        std::fprintf(stderr, "bowfall: --scene %s: %s\n", sceneName.c_str(), problem.c_str());
        return 2;
    }

    // The advertising service outlives the engine that pumps it.
    auto adSettings = platform::loadSimulatedAdSettings(platform::assetPath("ads/simulation.json"));
    if (!adSettings.settings) {
        std::fprintf(stderr, "bowfall: %s\n", adSettings.error.c_str());
        return 1;
    }
    platform::SimulatedAdService adService(*adSettings.settings);

    platform::Storage storage(options.dataDir ? *options.dataDir : defaultDataFolder());
    // Nothing the game does could be kept in a folder it cannot write: refuse it at once.
    if (const auto problem = persistence::openSaveFolder(storage)) {
        std::fprintf(stderr, "bowfall: %s\n", problem->c_str());
        return 1;
    }
    // From here on a save's flushes to the disk do not hold up its frame: the storage's worker
    // does them, and the game waits for it when it goes to the background and when it ends.
    storage.setBackgroundFlushing(true);
    platform::SystemClock clock;
    Published<platform::Storage> publishedStorage(storage);
    Published<platform::Clock> publishedClock(clock);

    platform::EngineSettings settings;
    // A windowed game plays differently each time unless a seed is given;
    // headless runs repeat exactly.
    settings.seed = options.seed.value_or(
        headless ? 1u
                 : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    platform::Engine engine(settings);
    platform::RenderSystem::ensure(engine);

    platform::sdl::HostSettings hostSettings;
    hostSettings.headless = headless;
    hostSettings.size = {static_cast<float>(options.width), static_cast<float>(options.height)};
    hostSettings.fixedFrameSeconds = fixedFrames ? kFixedFrameSeconds : 0.0;
    std::string error;
    std::unique_ptr<platform::sdl::SdlHost> host = platform::sdl::SdlHost::create(engine, hostSettings, error);
    if (!host) {
        std::fprintf(stderr, "bowfall: %s\n", error.c_str());
        if (!headless) std::fprintf(stderr, "bowfall: without a display, run with --headless\n");
        return 1;
    }

    // Sound: the real output with a window, silence headless (or without a sound card).
    std::unique_ptr<platform::AudioDevice> audio;
    if (headless) {
        audio = std::make_unique<platform::SilentAudioDevice>();
    } else {
        audio = platform::SdlMixerAudioDevice::open();
    }
    Published<platform::AudioDevice> publishedAudio(*audio);
    // In the background nothing plays and every save is on the disk.
    host->setPauseListener(appPauseListener(*audio, storage));

    engine.addSystem<platform::AdServiceSystem>(engine, adService);
    platform::SimulatedAdOverlay::create(engine);
    const auto managers = content::createAppManagers(engine);
    if (!managers.ok) {
        std::fprintf(stderr, "bowfall: the game's data did not load:\n%s\n", managers.error.c_str());
        return 1;
    }

    // A self-playing run ends itself once it is over, and says when its result is on the screen.
    content::QuitRequest quit;
    Published<content::QuitRequest> publishedQuit(quit);
    content::ResultShown resultShown;
    Published<content::ResultShown> publishedResult(resultShown);

    // Each campaign enemy as it appears, when asked for.
    campaign::SpawnTrace spawnTrace([](const std::string& line) {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    });
    std::optional<Published<campaign::SpawnTrace>> publishedSpawns;
    if (options.traceSpawns) publishedSpawns.emplace(spawnTrace);

    content::SceneLaunch launch;
    launch.name = sceneName;
    launch.autoplay = options.autoplay;
    launch.levels = options.levels;
    launch.fromWave = options.fromWave;
    launch.seed = settings.seed;
    directory.start(engine, launch);
    // The first scene has no loading panel to ready the sounds behind: they are converted for
    // the device while the game starts (on the device's thread, while the figure files are
    // read here), and the start waits for them, so no first play of a piece of music and no
    // scene's build stalls a frame later.
    shell::LevelLoader::prepareSounds();
    readAllFigures(engine, shippedData->figures);
    shippedData.reset();  // the library holds the figures now
    audio->finishPreparing();

    const RunSchedule schedule(options, kFixedFrameSeconds, headless);
    int status = 0;
    std::size_t taken = 0;
    bool endShotTaken = false;
    long frame = 0;
    platform::sdl::PixelBuffer pixels;
    FrameReport frameReport;
    const auto writeShot = [&](const std::filesystem::path& file, double seconds) {
        if (host->capture(pixels) && platform::sdl::writePng(pixels, file)) {
            std::printf("screenshot: %s (%.2f s)\n", file.string().c_str(), seconds);
        } else {
            std::fprintf(stderr, "bowfall: screenshot %s was not written\n", file.string().c_str());
            status = 1;
        }
    };
    while (!host->quitRequested()) {
        // A frame's making is timed from its events to its present; writing screenshots and the
        // wait that paces a window without vsync are not part of it.
        using FrameClock = std::chrono::steady_clock;
        const auto frameStart = FrameClock::now();
        const std::string frameScene = options.frameReport ? engine.scenes().activeName() : std::string();
        const bool frameChanging = engine.scenes().changing();
        host->pumpEvents();
        // The end's picture: the frame after a self-played level has shown its result, or the
        // last frame of a run with a set end.
        const bool lastFrame = schedule.frameLimit() && frame + 1 >= *schedule.frameLimit();
        const bool endShotDue = options.endScreenshot && !endShotTaken && (resultShown.marked() || lastFrame);
        // Headless, only the frames that become screenshots need pixels.
        const bool paint = !headless || !schedule.dueAfter(frame + 1).empty() || endShotDue;
        if (!host->runFrame(paint)) {
            host->idle();
            continue;
        }
        ++frame;
        audio->update(engine.time().unscaledDeltaTime);
        const auto frameMade = FrameClock::now();
        for (const ScreenshotRequest& shot : schedule.dueAfter(frame)) {
            ++taken;
            writeShot(shot.file, shot.atSeconds);
        }
        if (endShotDue) {
            endShotTaken = true;
            writeShot(*options.endScreenshot, static_cast<double>(frame) * kFixedFrameSeconds);
        }
        const auto presentStart = FrameClock::now();
        host->present();
        if (options.frameReport) {
            const std::chrono::duration<double, std::milli> took =
                (frameMade - frameStart) + (FrameClock::now() - presentStart);
            frameReport.add(frameScene, frameChanging, took.count());
        }
        host->pace();
        if (schedule.frameLimit() && frame >= *schedule.frameLimit()) break;
        if (quit.requested()) {
            status = std::max(status, quit.status());
            break;
        }
    }
    storage.finishFlushes();
    if (options.frameReport) std::fputs(frameReport.text().c_str(), stdout);
    if (taken < options.screenshots.size()) {
        std::fprintf(stderr, "bowfall: %zu screenshot(s) fell after the end of the run (frame %ld)\n",
                     options.screenshots.size() - taken, frame);
        status = 1;
    }
    if (quit.expected() && !quit.requested()) {
        std::fprintf(stderr, "bowfall: the self-played run stopped before it was over (frame %ld), without a result\n",
                     frame);
        status = 1;
    }
    if (options.endScreenshot && !endShotTaken) {
        std::fprintf(stderr, "bowfall: screenshot %s was not written: the run showed no result and had no set end\n",
                     options.endScreenshot->string().c_str());
        status = 1;
    }
    std::fflush(stdout);
    return status;
}

}  // namespace game
