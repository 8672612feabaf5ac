// UI costs per frame: painting a menu-sized canvas, the "is the pointer over
// the UI" test the battlefield asks every frame, and a frame with a drag on a
// swipe menu.

#include "platform/core/engine.h"
#include "platform/render/draw_list.h"
#include "platform/ui/page_snap.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widgets.h"
#include "platform/ui/layout_group.h"

#include <benchmark/benchmark.h>

using namespace platform;
using namespace platform::ui;

namespace {

// A shop-like screen: a grid of `count` buttons, each with a caption and an icon.
void buildMenu(Engine& engine, int count) {
    Canvas& canvas = createCanvas(engine, "Menu");
    // Ten columns, with the row count rounded up so that a part-filled last row still gets its
    // place: 50 buttons give (50 + 9) / 10 = 5 rows, 55 would give 6.
    const Grid grid = Grid::centered(10, (count + 9) / 10, {110, 60}, {8, 8});
    for (int i = 0; i < count; ++i) {
        Button& b = createButton(canvas.gameObject(), "Item", grid.at(i), "x" + std::to_string(i));
        Image& icon = createImage(b.gameObject(), "Icon", Place::at(anchor::kLeft, {6, 0}, {24, 24}), Color::white());
        icon.setShape(VectorShape::circle(0.5f, Color::hex(0xF6E05E)));
    }
    // One frame runs during set-up, so the new canvas's first update stays out of the callers'
    // timed loops.
    engine.runFrame(1.0 / 60.0);
}

void BM_UiPaint(benchmark::State& state) {
    Engine engine;
    buildMenu(engine, static_cast<int>(state.range(0)));
    UiSystem& ui = *UiSystem::of(engine);
    DrawList list;
    for (auto _ : state) {
        list.clear();
        ui.paint(list);
        benchmark::DoNotOptimize(list.vertices().data());
    }
    // Each iteration clears the list before painting, so what is left here is one paint and the
    // count does not grow with the number of iterations.
    state.counters["triangles"] = static_cast<double>(list.triangleCount());
}
BENCHMARK(BM_UiPaint)->Arg(50)->Arg(200);

void BM_UiPointerOverUi(benchmark::State& state) {
    Engine engine;
    buildMenu(engine, static_cast<int>(state.range(0)));
    const Input& input = engine.input();
    engine.input().injectPointerMove({5, 5});  // over nothing: the whole canvas is searched
    engine.runFrame(1.0 / 60.0);
    // No frame runs inside the loop, so the pointer and the buttons stay put and the figure is
    // that of the query alone.
    for (auto _ : state) benchmark::DoNotOptimize(input.isPointerOverUi());
}
BENCHMARK(BM_UiPointerOverUi)->Arg(50)->Arg(200);

void BM_UiFrameWithSwipe(benchmark::State& state) {
    Engine engine;
    Canvas& canvas = createCanvas(engine, "Map");
    ScrollView& view = createScrollView(canvas.gameObject(), "Levels", Place::centered({400, 200}), true, false,
                                        Color::hex(0x101010));
    auto& layout = view.content()->gameObject().addComponent<LayoutGroup>(LayoutAxis::Horizontal);
    // 25 cells of 180 with 24 gaps of 10 come to 4740 across, against a view 400 wide, which
    // leaves the drag plenty of content to move.
    layout.setCellSize({180, 160});
    layout.setSpacing({10, 0});
    layout.setFitContent(true);
    for (int i = 0; i < 25; ++i) createButton(view.content()->gameObject(), "Level", Place::centered({180, 160}), "Level");
    view.gameObject().addComponent<PageSnap>().setPageStyle(1.0f, 0.8f, 0.5f);
    engine.runFrame(1.0 / 60.0);
    // The pointer goes down once and is not released, so the moves in the loop all continue a
    // single drag.
    engine.input().injectPointerDown({640, 360});
    engine.runFrame(1.0 / 60.0);
    float x = 640.0f, step = -4.0f;
    for (auto _ : state) {
        x += step;
        // The pointer sweeps back and forth however many iterations run. From 640 it falls by 4 a
        // frame to 296, the first value below 300, and the step turns to +4; the next x is 300,
        // inside the range again, so the step does not flip twice. The upper turn comes at 904 in
        // the same way.
        if (x < 300.0f || x > 900.0f) step = -step;
        engine.input().injectPointerMove({x, 360});
        engine.runFrame(1.0 / 60.0);
    }
}
BENCHMARK(BM_UiFrameWithSwipe);

}  // namespace

BENCHMARK_MAIN();
