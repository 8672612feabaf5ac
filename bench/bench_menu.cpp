// The main menu: one frame of it with the archer preview idling and the campaign map open (the
// frame's game update and its draw list, not the painting), and a cold start of the game's own
// process to its first menu frame, headless, with the shipped assets, figures and sound bank.

#include "bench/support/game_process.h"
#include "bench/support/median_time.h"
#include "bench/support/self_played_game.h"
#include "campaign/load_level_controller.h"
#include "platform/render/render_system.h"
#include "platform/ui/button.h"
#include "shell/game_ui.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace platform;

// The menu with the map opened by its play button, settled.
std::unique_ptr<bench::SelfPlayedGame> menuWithTheMapOpen() {
    bench::GameSetup setup;
    setup.scene = "menu";
    setup.autoplay = false;
    auto game = std::make_unique<bench::SelfPlayedGame>(std::move(setup));
    for (int i = 0; i < 5; ++i) game->frame();
    const shell::GameUI* menu = shell::GameUI::Instance();
    Transform* play = menu && menu->playerUI ? menu->playerUI->transform().find("Play") : nullptr;
    auto* button = play ? play->gameObject().getComponent<ui::Button>() : nullptr;
    if (!button || !menu->LoadCampaignUI) {
        std::fprintf(stderr, "bench_menu: the menu has no play button or no map\n");
        std::exit(1);
    }
    button->press();
    for (int i = 0; i < 60; ++i) game->frame();
    if (!menu->LoadCampaignUI->activeInHierarchy()) {
        std::fprintf(stderr, "bench_menu: the map did not open\n");
        std::exit(1);
    }
    return game;
}

void BM_MenuFrame(benchmark::State& state) {
    auto game = menuWithTheMapOpen();
    for (auto _ : state) {
        game->frame();
        benchmark::DoNotOptimize(RenderSystem::of(game->engine())->drawList().vertices().data());
    }
}
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMicrosecond);

double medianMenuFrameMicroseconds() {
    auto game = menuWithTheMapOpen();
    return bench::medianFrameMicroseconds(600, [&] { game->frame(); });
}

// Wall time of `bowfall --headless --frames 1` in a fresh data folder: the process starts, makes
// its managers (first-run saves included), checks and reads every shipped file, synthesises the
// sound bank, builds the menu and renders its first frame, then ends.
double coldStartMilliseconds() {
    return 1000.0 * bench::medianFreshRunSeconds(BOWFALL_GAME_PATH, {"--frames", "1"}, 7, "start and end");
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("bench: menu_frame %.1f us\n", medianMenuFrameMicroseconds());
    std::printf("bench: cold_start_to_menu %.1f ms\n", coldStartMilliseconds());
    return 0;
}
