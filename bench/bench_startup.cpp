// The game's start-up: the check of every shipped designer file (one pass over assets/ by the
// loaders that use each file; the figures are most of it), synthesising the shipped sound bank
// from its recipe file, and making the app-wide managers from the shipped assets on a first run
// (an empty data folder), as the game does before its first scene. The managers are timed with
// the sound bank made beforehand, so the figures do not overlap.

#include "bench/support/median_time.h"
#include "content/app/app_managers.h"
#include "content/startup/shipped_data_check.h"
#include "platform/audio/silent_audio_device.h"
#include "platform/audio/sound_bank.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/storage/asset_folder.h"
#include "platform/storage/storage.h"
#include "platform/storage/system_clock.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

using namespace platform;

std::optional<SoundBank> loadShippedBank() { return SoundBank::loadFile(assetPath("audio/soundbank.json")); }

// A first start: a data folder of its own with nothing in it, and the services the game
// publishes before it makes the managers. The storage flushes to disk, as the game's does.
class FirstStart {
public:
    FirstStart() : folder_(freshFolder()) {
        AppRegistry::get().reset();
        AppRegistry::get().logSink = [](LogLevel, std::string_view) {};
        storage_ = std::make_unique<Storage>(folder_);
        AppRegistry::get().setService<Storage>(storage_.get());
        AppRegistry::get().setService<Clock>(&clock_);
        AppRegistry::get().setService<AudioDevice>(&device_);
        engine_ = std::make_unique<Engine>(EngineSettings{});
    }
    ~FirstStart() {
        engine_.reset();
        AppRegistry::get().reset();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    FirstStart(const FirstStart&) = delete;
    FirstStart& operator=(const FirstStart&) = delete;

    // The managers' construction with everything they do at creation: the save files read
    // (none there yet), the start-up restore and daily check, and the first-run saves.
    void makeManagers(const SoundBank& bank) {
        if (!content::createAppManagers(*engine_, bank).ok) {
            std::fprintf(stderr, "bench_startup: the shipped assets did not load\n");
            std::exit(1);
        }
    }

private:
    static std::filesystem::path freshFolder() {
        static int runs = 0;
        auto folder = std::filesystem::temp_directory_path() /
                      ("bowfall-bench-startup-" + std::to_string(::getpid()) + "-" + std::to_string(++runs));
        std::filesystem::remove_all(folder);
        return folder;
    }

    std::filesystem::path folder_;
    std::unique_ptr<Storage> storage_;
    SystemClock clock_;
    SilentAudioDevice device_;
    std::unique_ptr<Engine> engine_;
};

void BM_StartupDataCheck(benchmark::State& state) {
    const auto folder = assetRoot();
    for (auto _ : state) {
        const content::ShippedDataCheck check = content::checkShippedData(folder);
        if (!check.ok()) state.SkipWithError(check.errors.front().c_str());
        benchmark::DoNotOptimize(check.files.size());
    }
}
BENCHMARK(BM_StartupDataCheck)->Unit(benchmark::kMillisecond);

void BM_SoundBankSynthesis(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(loadShippedBank());
}
BENCHMARK(BM_SoundBankSynthesis)->Unit(benchmark::kMillisecond);

void BM_ManagersColdStart(benchmark::State& state) {
    const auto bank = loadShippedBank();
    for (auto _ : state) {
        state.PauseTiming();
        auto start = std::make_unique<FirstStart>();
        state.ResumeTiming();
        start->makeManagers(*bank);
        state.PauseTiming();
        start.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ManagersColdStart)->Unit(benchmark::kMillisecond);

double dataCheckMilliseconds() {
    const auto folder = assetRoot();
    return 1e3 * bench::medianSeconds(5, [] {}, [&] { benchmark::DoNotOptimize(content::checkShippedData(folder)); });
}

double soundBankMilliseconds() {
    return 1e3 * bench::medianSeconds(7, [] {}, [] { benchmark::DoNotOptimize(loadShippedBank()); });
}

double managersMilliseconds() {
    const auto bank = loadShippedBank();
    std::unique_ptr<FirstStart> start;
    return 1e3 * bench::medianSeconds(
                     15,
                     [&] {
                         start.reset();
                         start = std::make_unique<FirstStart>();
                     },
                     [&] { start->makeManagers(*bank); });
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("bench: startup_data_check %.1f ms\n", dataCheckMilliseconds());
    std::printf("bench: soundbank_synthesis %.1f ms\n", soundBankMilliseconds());
    std::printf("bench: managers_cold_start %.2f ms\n", managersMilliseconds());
    return 0;
}
