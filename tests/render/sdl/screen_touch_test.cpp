// Presses through the whole chain on windows of every landscape shape: a window point goes
// through the screen fit to the canvas (a button anchored to a screen corner takes a press in
// that corner of the window) and through the camera to the world (a press at the window's
// edge lands at the edge of the view, beyond the 16:9 field).

#include "offscreen_scene.h"

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/widgets.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform;
using namespace rendertest;

namespace {

SDL_Event mouseButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

struct Window {
    const char* name;
    Vec2 size;
};

const std::vector<Window> kWindows = {
    {"4:3", {400, 300}}, {"16:10", {400, 250}}, {"16:9", {320, 180}}, {"19.5:9", {390, 180}}, {"21:9", {420, 180}},
};

}  // namespace

TEST(ScreenTouch, AButtonInEachCornerTakesAPressInThatCornerOfTheWindow) {
    for (const Window& w : kWindows) {
        OffscreenScene scene(w.size);
        ASSERT_TRUE(scene.host);
        ui::Canvas& canvas = ui::createCanvas(scene.engine, "HUD");
        const Vec2 corners[] = {ui::anchor::kTopLeft, ui::anchor::kTopRight, ui::anchor::kBottomLeft,
                                ui::anchor::kBottomRight};
        std::vector<int> clicks(4, 0);
        for (int i = 0; i < 4; ++i) {
            const Vec2 a = corners[i];
            const Vec2 inward{a.x > 0.5f ? -10.0f : 10.0f, a.y > 0.5f ? -10.0f : 10.0f};
            ui::createButton(canvas.gameObject(), "Corner", ui::Place::at(a, inward, {120, 80}), "")
                .onClick()
                .add([&clicks, i] { ++clicks[static_cast<std::size_t>(i)]; });
        }
        scene.frame();
        for (int i = 0; i < 4; ++i) {
            // Three window pixels in from the window's corner, inside the button's 10-unit inset.
            const Vec2 a = corners[i];
            const float inset = 10.0f * canvas.scaleFactor() * scene.host->inputFit().scale() + 3.0f;
            const int x = static_cast<int>(a.x > 0.5f ? w.size.x - inset : inset);
            const int y = static_cast<int>(a.y > 0.5f ? inset : w.size.y - inset);
            scene.host->handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, x, y));
            scene.frame();
            scene.host->handleEvent(mouseButton(SDL_MOUSEBUTTONUP, x, y));
            scene.frame();
        }
        EXPECT_EQ(clicks, (std::vector<int>{1, 1, 1, 1})) << w.name;
    }
}

TEST(ScreenTouch, APressAtTheWindowsEdgeLandsAtTheViewsEdgeBeyondTheField) {
    for (const Window& w : kWindows) {
        OffscreenScene scene(w.size);
        ASSERT_TRUE(scene.host);
        scene.frame();
        const Vec2 half = scene.camera->halfExtents();
        const Vec2 field = scene.camera->fieldHalfExtents();
        EXPECT_GE(half.x, field.x - 1e-4f) << w.name;
        EXPECT_GE(half.y, field.y - 1e-4f) << w.name;
        // Left edge, halfway down; then the bottom-right corner.
        scene.host->handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 0, static_cast<int>(w.size.y / 2)));
        scene.frame();
        ASSERT_TRUE(scene.engine.input().mouseButton()) << w.name << ": a press at the edge counts";
        const Vec3 left = scene.camera->screenToWorld(scene.engine.input().mousePosition());
        EXPECT_NEAR(left.x, -half.x, 1e-3f) << w.name;
        EXPECT_NEAR(left.y, 0.0f, half.y * 2.0f / w.size.y + 1e-3f) << w.name;
        scene.host->handleEvent(mouseButton(SDL_MOUSEBUTTONUP, static_cast<int>(w.size.x), static_cast<int>(w.size.y)));
        scene.frame();
        const Vec3 corner = scene.camera->screenToWorld(scene.engine.input().mousePosition());
        EXPECT_NEAR(corner.x, half.x, 1e-3f) << w.name;
        EXPECT_NEAR(corner.y, -half.y, 1e-3f) << w.name;
        // The same field point is the same window point's world point on every shape.
        const Vec2 fieldCorner = scene.host->inputFit().toWindow(scene.camera->worldToScreen({field.x, field.y, 0}));
        const Vec3 back = scene.camera->screenToWorld(scene.host->inputFit().toScreen(fieldCorner));
        EXPECT_NEAR(back.x, field.x, 1e-3f) << w.name;
        EXPECT_NEAR(back.y, field.y, 1e-3f) << w.name;
    }
}
