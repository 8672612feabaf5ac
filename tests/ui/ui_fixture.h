#pragma once
// A headless screen for widget tests: an engine at 1280 x 720 with one canvas,
// a fixed frame time and the pointer driven by hand.

#include "platform/core/engine.h"
#include "platform/render/draw_list.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widgets.h"

namespace uitest {

inline constexpr double kFrame = 1.0 / 60.0;

struct UiScene {
    platform::Engine engine;
    platform::ui::Canvas* canvas = nullptr;

    UiScene() {
        canvas = &platform::ui::createCanvas(engine, "Canvas");
        frame();
    }
    platform::GameObject& root() { return canvas->gameObject(); }
    platform::ui::UiSystem& ui() { return *platform::ui::UiSystem::of(engine); }

    void frame(int count = 1) { engine.runFrames(count, kFrame); }
    void press(platform::Vec2 at) {
        engine.input().injectPointerDown(at);
        frame();
    }
    void moveTo(platform::Vec2 at) {
        engine.input().injectPointerMove(at);
        frame();
    }
    void release(platform::Vec2 at) {
        engine.input().injectPointerUp(at);
        frame();
    }
    // Moves in equal steps, one per frame.
    void dragTo(platform::Vec2 from, platform::Vec2 to, int frames) {
        for (int i = 1; i <= frames; ++i) moveTo(platform::Vec2::lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    }
    // What the canvases paint this instant.
    platform::DrawList paint() {
        platform::DrawList list;
        list.setFeatherWidth(0.0f);
        ui().paint(list);
        return list;
    }
};

}  // namespace uitest
