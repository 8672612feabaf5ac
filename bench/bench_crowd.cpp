// A crowd on the drill ground: the "enemies" scene built by its own builder, then every soldier
// there spawned k - 1 times more (each copy a little to the side) with missile rings grown to
// match, played headless with the draw list built every frame but never painted. The frame at
// k = 1, 4 and 16, how the k = 16 frame compares with k = 1 (16 would be linear), where the time
// goes (the physics step with the events it delivers, the draw list), and the heap allocations
// of a steady crowded frame (a mean, as the game's own code allocates now and then).

#include "combat/arrow_infinity.h"
#include "combat/arrow_pooler.h"
#include "combat/enemy_controller.h"
#include "combat/object_pooler.h"
#include "content/enemies/enemies_scene.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/physics/physics_world.h"
#include "platform/render/render_system.h"
#include "bench/support/allocation_counter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace {

using namespace platform;
using Clock = std::chrono::steady_clock;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kWarmUpFrames = 300;  // soldiers at the target, missiles in the air
constexpr int kMeasuredFrames = 120;
constexpr int kRuns = 7;
constexpr float kCopySpacing = 0.3f;  // metres between copies of one soldier

// Wall time spent between two marks in the engine's system order, summed over frames.
struct Stopwatch {
    Clock::time_point started;
    double physicsSeconds = 0.0;
    double drawListSeconds = 0.0;
};

// Stands before or after another system in the engine's list and reads the stopwatch there.
class Mark final : public EngineSystem {
public:
    enum class Phase { Physics, DrawList };
    Mark(Stopwatch& watch, Phase phase, bool opens) : watch_(watch), phase_(phase), opens_(opens) {}

    void fixedStep(float) override {
        if (phase_ == Phase::Physics) read(watch_.physicsSeconds);
    }
    void render() override {
        if (phase_ == Phase::DrawList) read(watch_.drawListSeconds);
    }

private:
    void read(double& total) {
        const Clock::time_point now = Clock::now();
        if (!opens_) total += std::chrono::duration<double>(now - watch_.started).count();
        watch_.started = now;
    }

    Stopwatch& watch_;
    Phase phase_;
    bool opens_;
};

// Adds `extra` clones to the front of each ring, so the next hand-outs are fresh objects.
void growRings(Engine& engine, combat::TaggedPool& pool, int extra) {
    for (const combat::Pool& definition : pool.pools) {
        auto ring = pool.poolDictionary.find(definition.tag);
        if (ring == pool.poolDictionary.end() || !definition.prefab) continue;
        for (int i = 0; i < extra * definition.Size; ++i) {
            GameObject& clone = engine.instantiate(definition.prefab, pool.transform().position(), {}, &pool.transform());
            clone.setActive(false);
            ring->second.emplace_front(&clone);
        }
    }
}

// The drill ground with every soldier `copies` times.
class DrillCrowd {
public:
    explicit DrillCrowd(int copies) {
        AppRegistry::get().reset();
        AppRegistry::get().logSink = [](LogLevel, std::string_view) {};
        engine_ = std::make_unique<Engine>();
        Engine& engine = *engine_;
        engine.addSystem<Mark>(watch_, Mark::Phase::Physics, true);
        PhysicsWorld::of(engine);
        engine.addSystem<Mark>(watch_, Mark::Phase::Physics, false);
        engine.addSystem<Mark>(watch_, Mark::Phase::DrawList, true);
        RenderSystem::ensure(engine);
        engine.addSystem<Mark>(watch_, Mark::Phase::DrawList, false);

        Engine::ConstructionScope scope(engine);
        content::buildEnemiesScene(engine);
        auto* soldiers = engine.findObjectOfType<combat::ObjectPooler>();
        auto* missiles = engine.findObjectOfType<combat::ArrowPooler>();
        if (!soldiers || !missiles) {
            std::fprintf(stderr, "the drill ground has no pools\n");
            std::abort();
        }
        // Where the builder put each soldier, by tag.
        struct Placed {
            std::string tag;
            Vec3 at;
        };
        std::vector<Placed> placed;
        for (const auto& [tag, ring] : soldiers->poolDictionary) {
            for (const auto& member : ring) {
                if (member && member->activeSelf()) placed.push_back({tag, member->transform().position()});
            }
        }
        std::sort(placed.begin(), placed.end(), [](const Placed& l, const Placed& r) { return l.tag < r.tag; });
        growRings(engine, *soldiers, copies - 1);
        growRings(engine, *missiles, copies - 1);
        for (int c = 1; c < copies; ++c) {
            for (const Placed& p : placed) {
                const Vec3 at{p.at.x + kCopySpacing * static_cast<float>(c), p.at.y, p.at.z};
                soldiers->SpawnFromPool(p.tag, at, {}, false, false, 1, 8.5f);
            }
        }
    }
    ~DrillCrowd() {
        engine_.reset();
        AppRegistry::get().reset();
    }
    DrillCrowd(const DrillCrowd&) = delete;
    DrillCrowd& operator=(const DrillCrowd&) = delete;

    void frame() { engine_->runFrame(kFrame); }
    void frames(int count) {
        for (int i = 0; i < count; ++i) frame();
    }
    Stopwatch& watch() { return watch_; }
    const DrawList& drawList() const { return RenderSystem::of(*engine_)->drawList(); }

    int soldiers() const {
        int count = 0;
        for (const auto& object : engine_->objects()) {
            if (!object->activeInHierarchy() || object->isBeingDestroyed()) continue;
            if (const auto* s = object->getComponent<combat::EnemyController>(); s && !s->IsEnemyDead) ++count;
        }
        return count;
    }
    int missiles() const {
        int count = 0;
        for (const auto& object : engine_->objects()) {
            if (!object->activeInHierarchy() || object->isBeingDestroyed()) continue;
            if (const auto* m = object->getComponent<combat::ArrowInfinity>(); m && !m->hasHit) ++count;
        }
        return count;
    }

private:
    Stopwatch watch_;
    std::unique_ptr<Engine> engine_;
};

void BM_CrowdFrame(benchmark::State& state) {
    DrillCrowd crowd(static_cast<int>(state.range(0)));
    crowd.frames(kWarmUpFrames);
    for (auto _ : state) crowd.frame();
    state.counters["soldiers"] = crowd.soldiers();
    state.counters["missiles"] = crowd.missiles();
}
BENCHMARK(BM_CrowdFrame)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);

// Per-frame microseconds of a warmed-up crowd: the median run's whole frame and its parts.
struct FrameCost {
    double frame = 0.0;
    double physics = 0.0;
    double drawList = 0.0;
    int soldiers = 0;
    int missiles = 0;
    std::size_t vertices = 0;
    std::size_t triangles = 0;
    std::size_t commands = 0;
};

FrameCost measureOnce(int copies) {
    DrillCrowd crowd(copies);
    crowd.frames(kWarmUpFrames);
    crowd.watch() = {};
    const Clock::time_point start = Clock::now();
    crowd.frames(kMeasuredFrames);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    FrameCost cost;
    cost.frame = seconds * 1e6 / kMeasuredFrames;
    cost.physics = crowd.watch().physicsSeconds * 1e6 / kMeasuredFrames;
    cost.drawList = crowd.watch().drawListSeconds * 1e6 / kMeasuredFrames;
    cost.soldiers = crowd.soldiers();
    cost.missiles = crowd.missiles();
    cost.vertices = crowd.drawList().vertices().size();
    cost.triangles = crowd.drawList().triangleCount();
    cost.commands = crowd.drawList().commands().size();
    return cost;
}

// The median run of each crowd size. The sizes take turns, run by run, so that a busy moment
// of a shared machine weighs on every size alike and the ratio of two sizes stays fair.
std::vector<FrameCost> measure(std::span<const int> sizes) {
    std::vector<std::vector<FrameCost>> runs(sizes.size());
    for (int r = 0; r < kRuns; ++r) {
        for (std::size_t s = 0; s < sizes.size(); ++s) runs[s].push_back(measureOnce(sizes[s]));
    }
    std::vector<FrameCost> medians;
    for (std::vector<FrameCost>& sized : runs) {
        std::sort(sized.begin(), sized.end(), [](const FrameCost& l, const FrameCost& r) { return l.frame < r.frame; });
        medians.push_back(sized[sized.size() / 2]);
    }
    return medians;
}

// Long enough a warm-up that every pooled soldier and missile has been handed out before.
double allocationsPerFrame(int copies) {
    constexpr int kSteadyWarmUp = 1800;
    constexpr int kCounted = 600;
    DrillCrowd crowd(copies);
    crowd.frames(kSteadyWarmUp);
    const long before = bench::heapAllocations();
    crowd.frames(kCounted);
    return static_cast<double>(bench::heapAllocations() - before) / kCounted;
}

// `--crowd_only=K`: a single run of the crowd of K copies and nothing else, for a profiler
// (valgrind --tool=callgrind --toggle-collect='platform::Engine::runFrame*' counts its frames).
int onlyCopies(int argc, char** argv) {
    constexpr std::string_view kFlag = "--crowd_only=";
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with(kFlag)) return std::max(1, std::atoi(argv[i] + kFlag.size()));
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (const int copies = onlyCopies(argc, argv); copies > 0) {
        const FrameCost cost = measureOnce(copies);
        std::printf("crowd k=%d, one run: %.1f us a frame (physics %.1f us, draw list %.1f us)\n", copies, cost.frame,
                    cost.physics, cost.drawList);
        return 0;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    constexpr int kSizes[] = {1, 4, 16};
    const std::vector<FrameCost> costs = measure(kSizes);
    const FrameCost& one = costs[0];
    const FrameCost& four = costs[1];
    const FrameCost& sixteen = costs[2];
    for (const auto& [k, cost] : {std::pair{1, one}, std::pair{4, four}, std::pair{16, sixteen}}) {
        std::printf("crowd k=%d: %d soldiers, %d missiles in the air; draw list of %zu vertices, %zu triangles, %zu commands\n",
                    k, cost.soldiers, cost.missiles, cost.vertices, cost.triangles, cost.commands);
        std::printf("bench: crowd_frame_%dx %.1f us\n", k, cost.frame);
        std::printf("bench: crowd_physics_%dx %.1f us\n", k, cost.physics);
        std::printf("bench: crowd_draw_list_%dx %.1f us\n", k, cost.drawList);
    }
    std::printf("bench: crowd_scaling_16x %.1f x\n", sixteen.frame / one.frame);
    std::printf("bench: crowd_frame_allocations_16x %.2f count\n", allocationsPerFrame(16));
    return 0;
}
