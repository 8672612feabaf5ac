// Timed sequences: the cost of a wait, and proof that waiting allocates nothing.

#include "platform/core/component.h"
#include "platform/core/engine.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> g_allocations{0};
}

// The counting allocator below pairs malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace platform;

struct Ticker : Component {
    Ticker() : Component(Tick::Update) {}
    long ticks = 0;
    void update() override { ++ticks; }
    Sequence loop() {
        for (;;) {
            co_await NextFrame{};
            co_await WaitSeconds{0.01};
            co_await WaitRealSeconds{0.01};
        }
    }
};

struct World {
    Engine engine;
    World() {
        for (int i = 0; i < 200; ++i) {
            auto& t = engine.createObject("ticker").addComponent<Ticker>();
            t.startSequence(t.loop());
        }
        engine.runFrames(10, 1.0 / 60.0);  // warm up: lists and queues at their steady size
    }
};

void BM_FrameWith200Sequences(benchmark::State& state) {
    World world;
    for (auto _ : state) world.engine.runFrame(1.0 / 60.0);
}
BENCHMARK(BM_FrameWith200Sequences);

long allocationsPerFrame() {
    World world;
    const long before = g_allocations.load();
    constexpr int kFrames = 300;
    world.engine.runFrames(kFrames, 1.0 / 60.0);
    return (g_allocations.load() - before) / kFrames;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("bench: sequence_wait_allocations %ld count\n", allocationsPerFrame());
    return 0;
}
