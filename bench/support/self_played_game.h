#pragma once
// One headless game as `bowfall --headless --scene NAME --autoplay` starts it, with a data
// folder of its own, for benchmarks that play level 1 as the self-playing run plays it.

#include "content/scenes/quit_request.h"
#include "platform/ads/simulated_ad_service.h"
#include "platform/audio/audio_device.h"
#include "platform/core/engine.h"
#include "platform/storage/fake_clock.h"
#include "platform/storage/storage.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace bench {

struct GameSetup {
    std::string scene = "campaign:1";
    std::uint64_t seed = 1;
    int fromWave = 1;  // the infinity run's first wave
    // Played by the self-playing player, or left to the benchmark's own presses.
    bool autoplay = true;
    // Saves as the game writes them (flushed to the disk, by the storage's worker but for the
    // journal), or only atomic against a crash.
    bool durableSaves = false;
    // The sound output; a silent device when none is given.
    std::unique_ptr<platform::AudioDevice> audio;
    // Fills the fresh data folder before the game starts (a player's saves); it may use the app
    // registry, which is cleared after it.
    std::function<void(const std::filesystem::path& folder)> prepareFolder;
};

class SelfPlayedGame {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    explicit SelfPlayedGame(GameSetup setup);
    ~SelfPlayedGame();
    SelfPlayedGame(const SelfPlayedGame&) = delete;
    SelfPlayedGame& operator=(const SelfPlayedGame&) = delete;

    platform::Engine& engine() { return *engine_; }
    platform::AudioDevice& audio() { return *audio_; }
    bool over() const { return quit_.requested(); }
    // One frame of the fixed frame time, the sound device told of it too.
    void frame();
    // Files put in place so far (each save, each journal).
    int filesWritten() const { return filesWritten_; }

private:
    std::filesystem::path folder_;
    std::unique_ptr<platform::Storage> storage_;
    int filesWritten_ = 0;
    std::unique_ptr<platform::AudioDevice> audio_;
    platform::FakeClock clock_;
    content::QuitRequest quit_;
    std::unique_ptr<platform::SimulatedAdService> adService_;
    std::unique_ptr<platform::Engine> engine_;
};

}  // namespace bench
