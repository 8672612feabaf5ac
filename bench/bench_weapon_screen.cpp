// The bow screen: one frame of the main menu with the bow screen open over it (the frame's game
// update and its draw list, not the painting), on the bow tab and on the arrow tab, headless,
// with the shipped assets and catalogue.

#include "bench/support/median_time.h"
#include "bench/support/self_played_game.h"
#include "platform/render/render_system.h"
#include "shell/bows/weapons_ui.h"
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

// The menu with the bow screen opened and settled on the given tab.
std::unique_ptr<bench::SelfPlayedGame> menuWithTheBowsOpen(bool arrows) {
    bench::GameSetup setup;
    setup.scene = "menu";
    setup.autoplay = false;
    auto game = std::make_unique<bench::SelfPlayedGame>(std::move(setup));
    for (int i = 0; i < 5; ++i) game->frame();
    shell::GameUI* menu = shell::GameUI::Instance();
    if (!menu || !menu->WeaponUI) {
        std::fprintf(stderr, "bench_weapon_screen: the menu has no bow screen\n");
        std::exit(1);
    }
    menu->OpenWeapons();
    for (int i = 0; i < 5; ++i) game->frame();
    if (arrows) menu->WeaponUI->getComponent<shell::WeaponsUI>()->ShowArrowUI();
    for (int i = 0; i < 60; ++i) game->frame();
    if (!menu->WeaponUI->activeInHierarchy()) {
        std::fprintf(stderr, "bench_weapon_screen: the bow screen did not open\n");
        std::exit(1);
    }
    return game;
}

void BM_BowScreenFrame(benchmark::State& state) {
    auto game = menuWithTheBowsOpen(state.range(0) != 0);
    for (auto _ : state) {
        game->frame();
        benchmark::DoNotOptimize(RenderSystem::of(game->engine())->drawList().vertices().data());
    }
}
BENCHMARK(BM_BowScreenFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

double medianFrameMicroseconds(bool arrows) {
    auto game = menuWithTheBowsOpen(arrows);
    return bench::medianFrameMicroseconds(600, [&] { game->frame(); });
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The busier of the two tabs.
    const double figure = std::max(medianFrameMicroseconds(false), medianFrameMicroseconds(true));
    std::printf("bench: economy_screen_frame_bows %.1f us\n", figure);
    return 0;
}
