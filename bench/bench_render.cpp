// Building a frame's draw list: a busy battle's worth of shapes and texts, the
// time it takes, and proof that a steady frame allocates nothing.

#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/render_system.h"
#include "platform/render/shape_renderer.h"
#include "platform/render/text_mesh.h"
#include "bench/support/allocation_counter.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

namespace {

using namespace platform;

constexpr int kShapes = 500;
constexpr int kTexts = 50;

struct Battle {
    Engine engine;
    // Declared after `engine` because members are initialised in that order and this one calls
    // into it.
    RenderSystem& system = engine.addSystem<RenderSystem>(engine);

    Battle() {
        GameObject& cameraObject = engine.createObject("Main Camera");
        cameraObject.setTag("MainCamera");
        cameraObject.addComponent<Camera>().setOrthographicSize(5);
        // Everything random below is drawn from this one generator in sequence, so adding,
        // removing or reordering a draw changes the rest of the scene and with it the figures.
        Random& r = engine.cosmeticRandom();
        for (int i = 0; i < kShapes; ++i) {
            GameObject& o = engine.createObject("shape");
            o.transform().setPosition({r.range(-8.0f, 8.0f), r.range(-4.5f, 4.5f), 0});
            o.transform().setLocalEulerAngles({0, 0, r.range(0.0f, 360.0f)});
            ShapeRenderer& s = o.addComponent<ShapeRenderer>();
            // Layers repeat every 3 shapes and kinds every 4, so over 12 shapes each kind falls
            // once on each layer. Of the 500 shapes, 125 are of each kind.
            s.setSortingLayer(i % 3);
            s.setOrderInLayer(r.range(-10, 10));
            // Gives each shape its own colour: i = 1 makes 0x308491, and the last, i = 499, makes
            // 0x37F123, still within six hex digits.
            const Color c = Color::hex(0x3080C0 + static_cast<std::uint32_t>(i) * 977u);
            switch (i % 4) {
                case 0: s.addShape(VectorShape::circle(r.range(0.1f, 0.6f), c)); break;
                case 1:
                    s.addShape(VectorShape::roundedRectangle({r.range(0.2f, 1.2f), r.range(0.2f, 1.2f)}, 0.1f,
                                                             Paint::linear({0, 0.5f}, c, {0, -0.5f}, Color::black())));
                    break;
                // An L with an inward corner at (0.2, 0.2), so the fill is not a plain convex one.
                case 2: s.addShape(VectorShape::polygon({{0, 0}, {0.6f, 0}, {0.6f, 0.2f}, {0.2f, 0.2f}, {0.2f, 0.6f}, {0, 0.6f}}, c)); break;
                default: s.addShape(VectorShape::ring(0.2f, 0.3f, 90, 270, c).withOutline(0.02f, Color::black())); break;
            }
        }
        for (int i = 0; i < kTexts; ++i) {
            GameObject& o = engine.createObject("label");
            o.transform().setPosition({r.range(-8.0f, 8.0f), r.range(-4.5f, 4.5f), 0});
            // Longer than the short-string buffer, so a copy per frame would show.
            TextMesh& t = o.addComponent<TextMesh>("Damage " + std::to_string(1000 + i) + " (head shot)");
            t.setSortingLayerName("Particle");
            t.setFontSize(20);
        }
        ParticleSettings sparks;
        sparks.maxParticles = 64;
        sparks.ratePerSecond = 40;
        engine.createObject("sparks").addComponent<ParticleEmitter>(sparks);
        // Half a second of game time, in which 40 sparks a second comes to about 20, below the cap
        // of 64.
        engine.runFrames(30, 1.0 / 60.0);  // warm up: buffers at their steady size
    }
};

void BM_RenderFrameBuild(benchmark::State& state) {
    Battle battle;
    for (auto _ : state) {
        // No engine frame runs in the loop, so each pass rebuilds the list from the same standing
        // scene.
        battle.system.buildDrawList();
        benchmark::DoNotOptimize(battle.system.drawList().vertices().data());
    }
    state.counters["triangles"] = static_cast<double>(battle.system.drawList().triangleCount());
}
BENCHMARK(BM_RenderFrameBuild)->Unit(benchmark::kMicrosecond);

double microsecondsPerBuild() {
    Battle battle;
    constexpr int kBuilds = 300;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kBuilds; ++i) battle.system.buildDrawList();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    // A plain mean over all the builds, unlike a median: a build that stalls for 300 us adds 1 us
    // to the figure.
    return std::chrono::duration<double, std::micro>(elapsed).count() / kBuilds;
}

std::size_t trianglesPerFrame() {
    Battle battle;
    battle.system.buildDrawList();
    return battle.system.drawList().triangleCount();
}

long allocationsPerFrame() {
    Battle battle;
    constexpr int kFrames = 300;
    // Read once the battle is built and warmed up, so the allocations of setting it up are not
    // counted.
    const long before = bench::heapAllocations();
    // Whole engine frames, not just list builds, so whatever the engine's other work allocates
    // counts too.
    battle.engine.runFrames(kFrames, 1.0 / 60.0);
    // Whole-number division drops the remainder: 450 allocations over 300 frames give 1.
    return (bench::heapAllocations() - before) / kFrames;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Each of the three figures builds a fresh battle, so none starts from a scene that another
    // has moved on.
    std::printf("bench: render_frame_build %.1f us\n", microsecondsPerBuild());
    std::printf("bench: render_frame_allocations %ld count\n", allocationsPerFrame());
    std::printf("bench: render_triangles_per_frame %zu count\n", trianglesPerFrame());
    return 0;
}
