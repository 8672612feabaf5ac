// Timed sequences: the cost of a wait, and proof that waiting allocates nothing.

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "bench/support/allocation_counter.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

using namespace platform;

// Its sequence never ends and goes through all three kinds of wait in turn. Both 0.01 s waits are
// shorter than the 1/60 s frame used here, so the sequences keep being resumed.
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

// The world is built and warmed up outside the loop, so each iteration is one frame of 200 waiting
// sequences.
void BM_FrameWith200Sequences(benchmark::State& state) {
    World world;
    for (auto _ : state) world.engine.runFrame(1.0 / 60.0);
}
BENCHMARK(BM_FrameWith200Sequences);

// Counting starts once the World constructor has run its ten warm-up frames, so creating objects
// and starting sequences is left out of the per-frame figure.
long allocationsPerFrame() {
    World world;
    const long before = bench::heapAllocations();
    constexpr int kFrames = 300;
    world.engine.runFrames(kFrames, 1.0 / 60.0);
    return (bench::heapAllocations() - before) / kFrames;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("bench: sequence_wait_allocations %ld count\n", allocationsPerFrame());
    return 0;
}
