// Hitches: every frame of level 1 as the self-playing run plays it from the main menu,
// into the level behind the loading panel and back to the menu, timed one by one with the
// SDL_mixer device open (on SDL's dummy audio driver, which still mixes) and the saves
// written as the game writes them: durable, through the journal, the flushes of the files on
// the storage's worker (the journal's on the frame). Headless and unpainted, so
// the figures are the engine's, the game's, the mixer's and the disk's share of a frame.

#include "bench/support/self_played_game.h"
#include "platform/sdl/audio/sdl_mixer_audio_device.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace platform;

constexpr long kFrameCap = 60L * 600;
constexpr const char* kLevel = "campaign:1";
constexpr const char* kTitle = "title";

struct TimedFrame {
    std::string scene;  // the scene the frame started in
    bool changing = false;
    double ms = 0.0;
    int saves = 0;  // files put in place during the frame
};

// The sound output's mixer, and the saves flushed to the disk as the game flushes them (in the
// background but for the journal).
bench::GameSetup titleToTitle() {
    bench::GameSetup setup;
    setup.scene = kTitle;
    setup.durableSaves = true;
    setup.audio = SdlMixerAudioDevice::open("dummy");
    return setup;
}

TimedFrame timedFrame(bench::SelfPlayedGame& game) {
    TimedFrame timed{game.engine().scenes().activeName(), game.engine().scenes().changing()};
    const int before = game.filesWritten();
    const auto start = std::chrono::steady_clock::now();
    game.frame();
    timed.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    timed.saves = game.filesWritten() - before;
    return timed;
}

// The whole run, title to title, frame by frame.
std::vector<TimedFrame> playThrough() {
    bench::SelfPlayedGame game(titleToTitle());
    std::vector<TimedFrame> frames;
    for (long f = 0; f < kFrameCap && !game.over(); ++f) frames.push_back(timedFrame(game));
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
        bench::SelfPlayedGame probe(titleToTitle());
        std::printf("audio device: %s\n", std::string(probe.audio().name()).c_str());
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
