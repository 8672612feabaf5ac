// The scenery of each setting on level 1, as the self-playing run plays it (`--scene
// scenery:NAME`; level 1 as shipped is "campaign:1"): the cost of a frame while the first
// wave fights, the draw list's vertices per frame, the scenery alone (its own vertices in a
// frame at the archer's start), the screens' worth of pixels a fighting frame paints, and the
// frame painted by SDL's software renderer at 1280x720.
// The scenery's shapes are cut once and afterwards only moved: the re-cuts from the walk to
// the end of the fighting frames show it.

#include "bench/support/median_time.h"
#include "bench/support/overdraw.h"
#include "bench/support/self_played_game.h"
#include "content/campaign/level_layout.h"
#include "content/campaign/level_scene.h"
#include "content/campaign/level_scenery.h"
#include "content/campaign/scenery_props.h"
#include "content/campaign/scenery_settings.h"
#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/render/render_system.h"
#include "platform/render/shape_renderer.h"
#include "platform/sdl/draw_list_painter.h"
#include "platform/sdl/font_library.h"
#include "platform/sdl/render_target.h"
#include "platform/sdl/screen_fit.h"
#include "platform/storage/asset_folder.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace platform;

constexpr Vec2 kSize{1280.0f, 720.0f};
constexpr long kFightFrom = 300;  // the first wave is on its ledges by then
constexpr int kMeasured = 120;

struct Shown {
    const char* figure;  // the bench line's name
    const char* scene;
};
const Shown kShown[] = {{"level1", "campaign:1"},
                        {"forest", "scenery:forest"},
                        {"hills", "scenery:hills"},
                        {"desert", "scenery:desert"},
                        {"castle", "scenery:castle"}};

std::unique_ptr<bench::SelfPlayedGame> gameAt(const char* scene, long frame) {
    bench::GameSetup setup;
    setup.scene = scene;
    setup.seed = 12;
    auto game = std::make_unique<bench::SelfPlayedGame>(std::move(setup));
    for (long f = 0; f < frame; ++f) game->frame();
    return game;
}

struct FrameFigures {
    double microseconds = 0.0;  // the median frame
    double vertices = 0.0;      // per frame, on average
    std::uint64_t recuts = 0;   // the scenery's shapes cut again after the first frame, as the camera rides along
    double overdraw = 0.0;      // screens' worth of pixels the last fighting frame paints
};

bool isScenery(const std::string& name) {
    for (std::size_t k = 0; k < content::kPropKindNames.size(); ++k) {
        if (name == content::propObjectName(static_cast<content::PropKind>(k))) return true;
    }
    return name == "Sky" || name == "Cloud" || name == "Far backdrop" || name == "Near backdrop" || name == "Ground";
}

std::uint64_t sceneryCuts(const Engine& engine) {
    std::uint64_t n = 0;
    for (const auto& object : engine.objects()) {
        if (!isScenery(object->name())) continue;
        if (const auto* r = object->getComponent<ShapeRenderer>()) n += r->meshCache().cuts();
    }
    return n;
}

FrameFigures fightFrames(const char* scene) {
    std::vector<double> times;
    double vertices = 0.0;
    std::uint64_t recuts = 0;
    double overdraw = 0.0;
    for (int round = 0; round < 3; ++round) {
        // From the first frame, which cuts every shape, through the walk to the stop point.
        auto game = gameAt(scene, 1);
        const std::uint64_t cutsBefore = sceneryCuts(game->engine());
        for (long f = 1; f < kFightFrom; ++f) game->frame();
        const DrawList& list = RenderSystem::ensure(game->engine()).drawList();
        for (int i = 0; i < kMeasured; ++i) {
            times.push_back(bench::secondsOf([&] { game->frame(); }) * 1e6);
            if (round == 0) vertices += static_cast<double>(list.vertices().size());
        }
        if (round == 0) {
            recuts = sceneryCuts(game->engine()) - cutsBefore;
            overdraw = bench::overdraw(list, kSize).screens;
        }
    }
    return {bench::median(std::move(times)), vertices / kMeasured, recuts, overdraw};
}

// The scenery by itself, seen from the archer's start: its vertices in one frame.
struct SceneryAlone {
    std::size_t vertices = 0;
};

SceneryAlone sceneryAlone(const std::string& setting) {
    auto load = content::loadLevelLayout(assetPath(content::kLevel1LayoutFile));
    SceneryAlone out;
    if (!load.layout) return out;
    content::LevelLayout layout = *load.layout;
    if (setting != "level1") {
        const content::ScenerySettings settings = content::ScenerySettings::shipped();
        const content::SceneryLook* look = settings.find(setting);
        if (!look) return out;
        layout.scenery = content::namedScenery(*look, 12);
    }
    AppRegistry::get().reset();
    {
        Engine engine{EngineSettings{}};
        RenderSystem& render = RenderSystem::ensure(engine);
        {
            Engine::ConstructionScope scope(engine);
            GameObject& camera = engine.createObject("Main Camera");
            camera.setTag(std::string(kMainCameraTag));
            camera.transform().setPosition({layout.archerX + layout.cameraAheadX, layout.cameraY, -10.0f});
            camera.addComponent<Camera>().setOrthographicSize(layout.cameraSize);
            content::addLevelScenery(engine, layout, camera, 0);
        }
        engine.runFrames(1, 1.0 / 60.0);
        out.vertices = render.drawList().vertices().size();
    }
    AppRegistry::get().reset();
    return out;
}

double softwarePaintMilliseconds(const char* scene) {
    std::string error;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return -1.0;
    double ms = -1.0;
    {
        auto game = gameAt(scene, kFightFrom + kMeasured);
        if (auto target = sdl::createOffscreenTarget(kSize, error, 1)) {
            sdl::FontLibrary fonts(sdl::FontLibrary::kDefaultFolder);
            sdl::DrawListPainter painter(target->renderer(), fonts);
            RenderSystem& render = RenderSystem::ensure(game->engine());
            const sdl::ScreenFit box(game->engine().referenceSize(), target->outputSize());
            auto once = [&] {
                painter.paint(render.drawList(), render.textures(), box);
                target->present();
            };
            for (int i = 0; i < 5; ++i) once();
            std::vector<double> runs;
            for (int i = 0; i < 40; ++i) runs.push_back(bench::secondsOf(once) * 1e3);
            ms = bench::median(std::move(runs));
        }
    }
    TTF_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return ms;
}

void BM_SceneryFightFrame(benchmark::State& state) {
    const Shown& shown = kShown[state.range(0)];
    auto game = gameAt(shown.scene, kFightFrom);
    for (auto _ : state) game->frame();
    state.SetLabel(shown.figure);
}
BENCHMARK(BM_SceneryFightFrame)->DenseRange(0, static_cast<int>(std::size(kShown)) - 1)->Unit(benchmark::kMicrosecond)->Iterations(kMeasured);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const Shown& shown : kShown) {
        const FrameFigures frames = fightFrames(shown.scene);
        std::printf("bench: scenery_%s_frame %.1f us\n", shown.figure, frames.microseconds);
        std::printf("bench: scenery_%s_frame_vertices %.0f vertices\n", shown.figure, frames.vertices);
        const SceneryAlone alone = sceneryAlone(shown.figure);
        std::printf("bench: scenery_%s_alone_vertices %zu vertices\n", shown.figure, alone.vertices);
        std::printf("bench: paint_overdraw_%s %.2f x\n", shown.figure, frames.overdraw);
        std::printf("bench: scenery_%s_recuts %llu cuts\n", shown.figure, static_cast<unsigned long long>(frames.recuts));
        std::printf("bench: scenery_%s_paint_software %.2f ms\n", shown.figure, softwarePaintMilliseconds(shown.scene));
    }
    return 0;
}
