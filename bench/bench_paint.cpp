// Painting: level 1's busiest frame (the most soldiers standing, arrows in the air) at
// 1280x720, painted by the draw-list painter through SDL's OpenGL renderer into a window with
// vsync off (the driver's rasterising waited for by the present), through SDL's software
// renderer, and through the headless screenshot path, which paints at twice the size and
// averages down. The OpenGL figure needs a display (scripts/bench.sh starts a virtual one);
// without one it is left out and says why.

#include "bench/support/overdraw.h"
#include "bench/support/self_played_game.h"
#include "combat/arrow_infinity.h"
#include "combat/enemy_controller.h"
#include "platform/render/render_system.h"
#include "platform/sdl/draw_list_painter.h"
#include "platform/sdl/font_library.h"
#include "platform/sdl/screen_fit.h"
#include "platform/sdl/pixel_buffer.h"
#include "platform/sdl/render_target.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace platform;

constexpr long kFrameCap = 60L * 600;
constexpr Vec2 kSize{1280.0f, 720.0f};

// Soldiers standing count most, then missiles in the air.
int busyness(const Engine& engine) {
    int soldiers = 0;
    int missiles = 0;
    for (const auto& object : engine.objects()) {
        if (!object->activeInHierarchy() || object->isBeingDestroyed()) continue;
        if (const auto* s = object->getComponent<combat::EnemyController>(); s && !s->IsEnemyDead) ++soldiers;
        if (const auto* m = object->getComponent<combat::ArrowInfinity>(); m && !m->hasHit) ++missiles;
    }
    return soldiers * 100 + missiles;
}

long busiestFrame() {
    bench::SelfPlayedGame game({});
    long best = 0;
    int most = -1;
    for (long f = 1; f < kFrameCap && !game.over(); ++f) {
        game.frame();
        const int now = busyness(game.engine());
        if (now > most) {
            most = now;
            best = f;
        }
    }
    return best;
}

// A game standing at the busiest frame, its draw list built for `deviceScale` device pixels
// per reference pixel.
std::unique_ptr<bench::SelfPlayedGame> gameAt(long frame, float deviceScale) {
    auto game = std::make_unique<bench::SelfPlayedGame>(bench::GameSetup{});
    RenderSystem& render = RenderSystem::ensure(game->engine());
    render.setDeviceScale(deviceScale);
    for (long f = 1; f <= frame; ++f) game->frame();
    return game;
}

// SDL video and fonts for as long as it lives.
class Video {
public:
    explicit Video(bool display) {
        if (!display) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        ok_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && TTF_Init() == 0;
        if (!ok_) error_ = SDL_GetError();
    }
    ~Video() {
        TTF_Quit();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }

private:
    bool ok_ = false;
    std::string error_;
};

// The game's own window, made through SDL's OpenGL renderer without vsync; null when there is
// no display or the renderer SDL gives is another one.
std::unique_ptr<sdl::RenderTarget> openGlWindow(std::string& error) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    // Naming the driver turns SDL's command batching off unless asked for; the game lets
    // SDL choose its renderer, which keeps batching on.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    std::unique_ptr<sdl::RenderTarget> window = sdl::createWindowTarget("bench", kSize, error);
    if (!window) return nullptr;
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(window->renderer(), &info) != 0 || std::string(info.name) != "opengl") {
        error = std::string("the renderer is ") + (info.name ? info.name : "unknown") + ", not opengl";
        return nullptr;
    }
    return window;
}

// Milliseconds to paint and present the frame, the median of many once every cache is warm.
double paintMilliseconds(bench::SelfPlayedGame& game, sdl::RenderTarget& target, bool capture) {
    sdl::FontLibrary fonts(sdl::FontLibrary::kDefaultFolder);
    sdl::DrawListPainter painter(target.renderer(), fonts);
    RenderSystem& render = RenderSystem::ensure(game.engine());
    const sdl::ScreenFit box(game.engine().referenceSize(), target.outputSize());
    sdl::PixelBuffer pixels;
    auto once = [&] {
        painter.paint(render.drawList(), render.textures(), box);
        if (capture) target.capture(pixels);
        target.present();
    };
    for (int i = 0; i < 5; ++i) once();  // strings and textures made, the driver warmed up
    std::vector<double> runs;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (runs.size() < 15 || (std::chrono::steady_clock::now() < until && runs.size() < 400)) {
        const auto start = std::chrono::steady_clock::now();
        once();
        runs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(runs.begin(), runs.end());
    return runs[runs.size() / 2];
}

void BM_BusiestFrameFound(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(busiestFrame());
}
BENCHMARK(BM_BusiestFrameFound)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const long busiest = busiestFrame();
    std::printf("busiest frame of level 1: %ld\n", busiest);
    {
        auto game = gameAt(busiest, 1.0f);
        const DrawList& list = RenderSystem::ensure(game->engine()).drawList();
        std::printf("busiest frame's draw list: %zu vertices, %zu triangles, %zu commands\n", list.vertices().size(),
                    list.triangleCount(), list.commands().size());
        const bench::Overdraw painted = bench::overdraw(list, kSize);
        for (const bench::Overdraw::Command& c : painted.largest) {
            std::printf("  %s layer %d order %d: %.2f screens, %u triangles\n",
                        c.state.space == DrawSpace::World ? "world" : "screen", c.state.sortingLayer, c.state.order,
                        c.screens, c.triangles);
        }
        std::printf("bench: paint_overdraw %.2f x\n", painted.screens);
    }
    std::string error;
    {
        const char* display = SDL_getenv("DISPLAY");
        Video video(display != nullptr && *display != '\0');
        std::unique_ptr<sdl::RenderTarget> window;
        if (!video.ok()) {
            error = video.error();
        } else {
            window = openGlWindow(error);
        }
        if (window) {
            auto game = gameAt(busiest, 1.0f);
            std::printf("bench: paint_frame_gl %.2f ms\n", paintMilliseconds(*game, *window, false));
        } else {
            std::printf("paint_frame_gl left out: no OpenGL window (%s)\n", error.c_str());
        }
    }
    {
        Video video(false);
        if (auto surface = sdl::createOffscreenTarget(kSize, error, 1)) {
            auto game = gameAt(busiest, 1.0f);
            std::printf("bench: paint_frame_software %.2f ms\n", paintMilliseconds(*game, *surface, false));
        }
        if (auto screenshot = sdl::createOffscreenTarget(kSize, error, 2)) {
            auto game = gameAt(busiest, 2.0f);
            std::printf("bench: paint_frame_screenshot %.2f ms\n", paintMilliseconds(*game, *screenshot, true));
        }
    }
    return 0;
}
