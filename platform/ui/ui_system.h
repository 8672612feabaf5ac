#pragma once
// The UI's engine service: keeps the live canvases in paint order, paints them
// over the world, answers "is the pointer over the UI" for Input, and routes
// presses, drags and clicks of every finger to the widgets under them.

#include "platform/core/engine_system.h"
#include "platform/core/handle.h"
#include "platform/core/input.h"
#include "platform/render/render_system.h"
#include "platform/ui/pointer_target.h"

#include <functional>
#include <vector>

namespace platform {
class Engine;
class Component;
}  // namespace platform

namespace platform::ui {

class Button;
class Canvas;
class Graphic;

class UiSystem final : public EngineSystem, public ScreenPainter, public UiHitTester {
public:
    explicit UiSystem(Engine& engine);
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // The engine's UI system, added on first use. Apps add it at start-up (next to
    // the render system) so no canvas ever creates it from inside a system's step.
    static UiSystem& ensure(Engine& engine);
    // The engine's UI system, or null when it has none.
    static UiSystem* of(const Engine& engine);

    void addCanvas(Canvas& canvas);
    void removeCanvas(Canvas& canvas);
    // Live canvases, bottom first (sorting order, then the order they were enabled).
    const std::vector<Canvas*>& canvases() const;

    // The topmost graphic under a screen point that catches the pointer, or null.
    Graphic* raycast(Vec2 screen) const;
    bool hitsUi(Vec2 screen) const override;

    // Played for every button click before its listeners (the game's click sound).
    void setClickHook(std::function<void(Button&)> hook) { clickHook_ = std::move(hook); }
    void playClickHook(Button& button) const {
        if (clickHook_) clickHook_(button);
    }

    // How far (screen reference pixels) a press must travel to become a drag.
    float dragThreshold() const { return dragThreshold_; }
    void setDragThreshold(float pixels) { dragThreshold_ = pixels < 0.0f ? 0.0f : pixels; }

    // The widget a finger is holding down, or null.
    Component* pressedBy(int fingerId) const;

    void paint(DrawList& list) override;
    void inputSampled() override;

private:
    struct Finger {
        int id = 0;
        Ref<Component> press;
        Ref<Component> drag;
        Vec2 pressPosition;
        Vec2 lastPosition;
        bool dragging = false;
        bool inside = true;
    };
    struct Targets {
        Component* press = nullptr;
        Component* drag = nullptr;
    };

    void attachToRenderer();
    void sortCanvases() const;
    Targets targetsAt(Vec2 screen) const;
    Finger* finger(int id);
    void begin(const Touch& touch);
    void move(Finger& finger, const Touch& touch);
    void finish(Finger& finger, const Touch& touch, bool canceled);
    PointerEvent eventFor(const Finger& finger, Vec2 position) const;

    Engine& engine_;
    mutable std::vector<Canvas*> canvases_;
    mutable bool sorted_ = true;
    std::uint32_t nextRegistration_ = 1;
    bool attached_ = false;
    std::vector<Finger> fingers_;
    std::function<void(Button&)> clickHook_;
    float dragThreshold_ = 10.0f;
};

}  // namespace platform::ui
