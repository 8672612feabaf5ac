// The map's painting inside its scrolled viewport draws the shapes that reach into the view,
// also those only partly in it, and leaves out those wholly outside.

#include "content/level_map/map_painting.h"
#include "platform/core/engine.h"
#include "platform/render/draw_list.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widgets.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;
using namespace platform::ui;

// Triangles painted for the given shapes on a 2000-unit strip seen through a 400-unit view.
std::size_t trianglesFor(const std::vector<VectorShape>& shapes) {
    Engine engine;
    Canvas& canvas = createCanvas(engine, "Menu");
    ScrollView& view =
        createScrollView(canvas.gameObject(), "Map", Place::centered({400.0f, 300.0f}), true, false, Color::clear());
    view.content()->setSizeDelta({2000.0f, 0.0f});
    auto& painting =
        createWidget(view.content()->gameObject(), "Land", Place::fill()).addComponent<content::MapPainting>();
    painting.setSize({2000.0f, 300.0f});
    for (const VectorShape& shape : shapes) painting.add(shape);
    engine.runFrame(1.0 / 60.0);
    DrawList list;
    UiSystem::of(engine)->paint(list);
    return list.triangleCount();
}

TEST(MapPainting, DrawsWhatReachesIntoTheViewOnly) {
    const VectorShape inside = VectorShape::circle(40.0f, Color::white()).at({200.0f, 150.0f});
    // Its centre is past the view's right edge, its left side is in it.
    const VectorShape straddling = VectorShape::rectangle({100.0f, 40.0f}, Color::white()).at({430.0f, 150.0f});
    const VectorShape lineIntoView =
        VectorShape::polyline({{900.0f, 100.0f}, {600.0f, 120.0f}, {395.0f, 140.0f}}, 12.0f, Color::white());
    const VectorShape farAway = VectorShape::circle(40.0f, Color::white()).at({1500.0f, 150.0f});
    const std::size_t seen = trianglesFor({inside, straddling, lineIntoView});
    EXPECT_GT(trianglesFor({straddling}), 0u) << "a shape partly in view is drawn";
    EXPECT_GT(trianglesFor({lineIntoView}), 0u) << "so is a line whose end reaches in";
    EXPECT_EQ(trianglesFor({inside, straddling, lineIntoView, farAway}), seen) << "one wholly outside is left out";
}

}  // namespace
