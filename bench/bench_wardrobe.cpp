// The main menu's wardrobe: one frame of it open on its head tab, its try-on figure idling and
// the list of boxes drawn (the frame's game update and its draw list, not the painting).

#include "bench/support/median_time.h"
#include "bench/support/self_played_game.h"
#include "economy/outfit/outfit_ui.h"
#include "platform/render/render_system.h"
#include "shell/game_ui.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using namespace platform;

// The menu with the wardrobe opened as its button opens it, settled, a head item tried on.
std::unique_ptr<bench::SelfPlayedGame> menuWithTheWardrobeOpen() {
    bench::GameSetup setup;
    setup.scene = "menu";
    setup.autoplay = false;
    auto game = std::make_unique<bench::SelfPlayedGame>(std::move(setup));
    for (int i = 0; i < 5; ++i) game->frame();
    shell::GameUI* menu = shell::GameUI::Instance();
    if (!menu || !menu->OutfitUI) {
        std::fprintf(stderr, "bench_wardrobe: the menu has no wardrobe\n");
        std::exit(1);
    }
    menu->OpenOutfit();
    for (int i = 0; i < 60; ++i) game->frame();
    economy::OutfitUI* wardrobe = economy::OutfitUI::Instance();
    if (!wardrobe || !menu->OutfitUI->activeInHierarchy()) {
        std::fprintf(stderr, "bench_wardrobe: the wardrobe did not open\n");
        std::exit(1);
    }
    wardrobe->PreviewHead(3);
    for (int i = 0; i < 10; ++i) game->frame();
    return game;
}

void BM_WardrobeFrame(benchmark::State& state) {
    auto game = menuWithTheWardrobeOpen();
    for (auto _ : state) {
        game->frame();
        benchmark::DoNotOptimize(RenderSystem::of(game->engine())->drawList().vertices().data());
    }
}
BENCHMARK(BM_WardrobeFrame)->Unit(benchmark::kMicrosecond);

double medianWardrobeFrameMicroseconds() {
    auto game = menuWithTheWardrobeOpen();
    return bench::medianFrameMicroseconds(600, [&] { game->frame(); });
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("bench: economy_screen_frame_wardrobe %.1f us\n", medianWardrobeFrameMicroseconds());
    return 0;
}
