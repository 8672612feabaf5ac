/*
 * Checks what the pause listener does when the app leaves the screen and comes back. A headless
 * host, with real storage and a silent audio device behind the listener, gets the SDL events
 * directly through handleEvent. There is one round for each way of leaving, and each round starts
 * with its folder removed and the registry reset.
 */
#include "apps/game/app_pause.h"

#include "platform/audio/silent_audio_device.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/sdl/sdl_host.h"
#include "platform/storage/storage.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

SDL_Event appEvent(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

SDL_Event windowEvent(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(id);
    return e;
}

}  // namespace

// The game may be ended without a word once it is in the background: by then every save's
// flushes are done. The worker never logs, so the failed flush below shows on the log only
// once the worker has been waited for.
TEST(AppPause, LeavingTheScreenWaitsForTheSavesFlushesAndPausesTheSound) {
    struct Case {
        const char* what;
        SDL_Event leave;
        SDL_Event back;
    };
    const Case cases[] = {
        {"to the background", appEvent(SDL_APP_WILLENTERBACKGROUND), appEvent(SDL_APP_DIDENTERFOREGROUND)},
        {"minimised", windowEvent(SDL_WINDOWEVENT_MINIMIZED), windowEvent(SDL_WINDOWEVENT_RESTORED)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        const auto folder = std::filesystem::path(::testing::TempDir()) / ("bowfall-app-pause-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        platform::AppRegistry::get().reset();
        {
            platform::Storage storage(folder);
            storage.setBackgroundFlushing(true);
            // Only flushing the folder fails: the write below still succeeds, and the failure
            // comes up later, on the worker.
            storage.setFailureHook([](platform::WriteStage stage) { return stage == platform::WriteStage::SyncFolder; });
            platform::SilentAudioDevice audio;
            platform::Engine engine;
            platform::sdl::HostSettings settings;
            settings.headless = true;
            settings.size = {160, 90};
            settings.fixedFrameSeconds = 1.0 / 60;
            std::string error;
            auto host = platform::sdl::SdlHost::create(engine, settings, error);
            ASSERT_TRUE(host) << error;
            host->setPauseListener(game::appPauseListener(audio, storage));
            platform::LogCapture log;

            const std::vector<std::uint8_t> bytes = {1, 2, 3};
            EXPECT_TRUE(storage.writeAtomic("quests.vesk", bytes));
            EXPECT_FALSE(log.contains("cannot flush"));
            host->handleEvent(c.leave);
            EXPECT_TRUE(host->paused());
            // Nothing here waits by hand, so an empty queue right after the event means that the
            // waiting was done before handleEvent returned.
            EXPECT_EQ(storage.pendingFlushes(), 0u);
            EXPECT_EQ(log.count("cannot flush the folder entry of " + (folder / "quests.vesk").string()), 1u);
            EXPECT_TRUE(audio.paused());

            host->handleEvent(c.back);
            EXPECT_FALSE(host->paused());
            EXPECT_FALSE(audio.paused());
            // The host goes first, while the engine, the audio device and the storage its listener
            // was given are still there.
            host.reset();
        }
        platform::AppRegistry::get().reset();
        std::filesystem::remove_all(folder);
    }
}
