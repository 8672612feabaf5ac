// The campaign map's painting: the land, its landmarks and the road are one picture of many
// shapes inside the map's scrolled viewport, painted every frame the map is open.

#include "content/level_map/level_map_layout.h"
#include "content/level_map/map_art.h"
#include "content/level_map/map_painting.h"
#include "platform/core/engine.h"
#include "platform/render/draw_list.h"
#include "platform/storage/asset_folder.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widgets.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace platform;
using namespace platform::ui;

namespace {

// The map as the panel lays it out: a viewport under the title bar, the strip scrolled to `at`.
struct Map {
    Engine engine;
    ScrollView* view = nullptr;

    explicit Map(float at) {
        const auto load = content::loadLevelMapLayout(assetPath(content::kLevelMapLayoutFile), 25);
        if (!load.layout) std::fprintf(stderr, "%s\n", load.error.c_str());
        const content::LevelMapLayout& l = *load.layout;
        Canvas& canvas = createCanvas(engine, "Menu");
        view = &createScrollView(canvas.gameObject(), "Map", Place::stretch(0.0f, 0.0f, 0.0f, l.topBar), true, false,
                                 Color::black());
        // The content is as wide as the map itself, which is what gives the viewport a strip to
        // scroll along.
        view->content()->setSizeDelta({l.map.x, 0.0f});
        auto& painting =
            createWidget(view->content()->gameObject(), "Land", Place::fill()).addComponent<content::MapPainting>();
        content::paintLevelMap(painting, l);
        // One frame runs with the view built but not yet scrolled, and a second after the scroll
        // position is set, so a paint starts from a map already standing at `at`.
        engine.runFrame(1.0 / 60.0);
        view->setHorizontalNormalizedPosition(at);
        engine.runFrame(1.0 / 60.0);
    }
    // Clearing first keeps the list to one painting however often a caller repeats this, so the
    // triangle counts taken from it are per paint.
    void paint(DrawList& list) {
        list.clear();
        UiSystem::of(engine)->paint(list);
    }
};

void BM_LevelMapPaint(benchmark::State& state) {
    Map map(0.5f);
    DrawList list;
    for (auto _ : state) {
        // The map is built before the loop, which leaves loading the layout and running the two
        // frames out of the timing.
        map.paint(list);
        benchmark::DoNotOptimize(list.vertices().data());
    }
    state.counters["triangles"] = static_cast<double>(list.triangleCount());
}
BENCHMARK(BM_LevelMapPaint)->Unit(benchmark::kMicrosecond);

// Each run is the mean of 50 paints, and the result is the median of seven runs: after sorting,
// index 7 / 2 = 3 has three runs on either side, so one slow run lands at the end and does not
// shift the figure.
double microsecondsPerPaint() {
    Map map(0.5f);
    DrawList list;
    std::vector<double> runs;
    for (int r = 0; r < 7; ++r) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 50; ++i) map.paint(list);
        runs.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() /
                       50.0);
    }
    std::sort(runs.begin(), runs.end());
    return runs[runs.size() / 2];
}

double trianglesPerPaint() {
    Map map(0.5f);
    DrawList list;
    map.paint(list);
    return static_cast<double>(list.triangleCount());
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // These figures come from maps of their own and print whatever benchmark filter the command
    // line gives.
    std::printf("bench: level_map_paint %.1f us\n", microsecondsPerPaint());
    std::printf("bench: level_map_triangles %.0f count\n", trianglesPerPaint());
    return 0;
}
