// Cost of the figures of a busy battle: 40 archers' skeletons advanced and posed
// each frame (each a little out of step), and the same with drawing them.

#include "platform/anim/skeleton_animation.h"
#include "platform/anim/skeleton_json_reader.h"
#include "platform/anim/figure_painter.h"
#include "platform/core/engine.h"
#include "platform/storage/asset_folder.h"
#include "bench/support/allocation_counter.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

using namespace platform;

namespace {

constexpr int kFigures = 40;
constexpr float kFrame = 1.0f / 60.0f;

// One figure, one painter: painters[i] stays with figures[i] from frame to frame. The figure
// pointers are borrowed from components created through engine, which is declared first and so
// destroyed last.
struct Crowd {
    Engine engine;
    std::vector<SkeletonAnimation*> figures;
    std::vector<FigurePainter> painters = std::vector<FigurePainter>(kFigures);
    DrawList list;

    Crowd() {
        const auto loaded = loadSkeletonFile(assetPath("figures/archer.json").string());
        if (!loaded.ok()) {
            std::fprintf(stderr, "%s\n", loaded.error.c_str());
            std::abort();
        }
        const char* animations[] = {"Run", "Idle", "ShootIdle", "Win"};
        // The index spreads the work: ten figures play each animation, and each starts 0.037 s
        // further on than the one before. Figure 5, for example, plays Idle from 0.185 s. Every
        // third figure, 14 in all, also has its aim bone turned.
        for (int i = 0; i < kFigures; ++i) {
            auto& figure = engine.createObject("figure").addComponent<SkeletonAnimation>(loaded.data);
            figure.setAnimation(animations[i % 4], true);
            figure.advance(0.037f * static_cast<float>(i));
            if (i % 3 == 0) figure.setBoneRotation("aim", 20.0f, BoneSpace::Figure);
            figures.push_back(&figure);
        }
        list.setTransform(Transform2D::scaling({72.0f, 72.0f}));
    }

    void poseAll() {
        for (SkeletonAnimation* f : figures) {
            f->advance(kFrame);
            f->pose();
        }
    }
    // The list is emptied first, so it holds one frame's triangles at a time instead of growing.
    // The same scaling is set again before painting.
    void poseAndDrawAll() {
        list.clear();
        list.setTransform(Transform2D::scaling({72.0f, 72.0f}));
        for (std::size_t i = 0; i < figures.size(); ++i) {
            figures[i]->advance(kFrame);
            painters[i].paint(list, figures[i]->posedSkeleton());
        }
    }
};

// The crowd is built before the loop, which keeps loading and setup out of the timing.
// ClobberMemory makes the compiler treat the poses as read, so the work cannot be dropped.
void BM_Pose40(benchmark::State& state) {
    Crowd crowd;
    for (auto _ : state) {
        crowd.poseAll();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Pose40)->Unit(benchmark::kMicrosecond);

void BM_PoseAndDraw40(benchmark::State& state) {
    Crowd crowd;
    for (auto _ : state) {
        crowd.poseAndDrawAll();
        benchmark::DoNotOptimize(crowd.list.vertices().data());
    }
    // Each frame clears the list, so this is the count of the last frame, not a sum over
    // iterations.
    state.counters["triangles"] = static_cast<double>(crowd.list.triangleCount());
}
BENCHMARK(BM_PoseAndDraw40)->Unit(benchmark::kMicrosecond);

// Each call times a fresh crowd, so one measurement leaves no state for the next. The mean is over
// 300 frames after 30 untimed ones: 0.06 s in total would give 60000 / 300 = 200 us.
template <class Work>
double microsecondsPerFrame(Work work) {
    Crowd crowd;
    constexpr int kFrames = 300;
    for (int i = 0; i < 30; ++i) work(crowd);  // warm up
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kFrames; ++i) work(crowd);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    return std::chrono::duration<double, std::micro>(elapsed).count() / kFrames;
}

// One frame of the crowd drawn, shared out over its figures.
double trianglesPerFigure() {
    Crowd crowd;
    crowd.poseAndDrawAll();
    return static_cast<double>(crowd.list.triangleCount()) / kFigures;
}

// Heap allocations of a steady frame of the crowd (after the meshes are cut).
long allocationsPerFrame() {
    // The counter is read only after the crowd is built and 30 frames are drawn, so first-use
    // allocations stay out. The division is in whole numbers: 600 allocations over 300 frames give
    // 2, fewer than 300 give 0.
    Crowd crowd;
    for (int i = 0; i < 30; ++i) crowd.poseAndDrawAll();
    constexpr int kFrames = 300;
    const long before = bench::heapAllocations();
    for (int i = 0; i < kFrames; ++i) crowd.poseAndDrawAll();
    return (bench::heapAllocations() - before) / kFrames;
}

}  // namespace

// The "bench:" lines come from separate runs timed here, not from the results of the registered
// benchmarks.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("bench: anim_pose_40 %.1f us\n", microsecondsPerFrame([](Crowd& c) { c.poseAll(); }));
    std::printf("bench: anim_pose_draw_40 %.1f us\n", microsecondsPerFrame([](Crowd& c) { c.poseAndDrawAll(); }));
    std::printf("bench: anim_triangles_per_figure %.0f count\n", trianglesPerFigure());
    std::printf("bench: anim_draw_allocations %ld count\n", allocationsPerFrame());
    return 0;
}
