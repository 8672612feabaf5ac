#pragma once
// Feeds SDL mouse and touch events into the engine's input model through the
// screen fit: the left mouse button is the pointer (and finger 0), each touch
// gets the lowest free finger number. The screen fills the window, so a press
// anywhere on it counts; a finger or button that is held keeps reporting,
// clamped to the screen's edge when it strays outside the window.
// Mouse events that SDL makes up from touches are dropped (the touch itself
// already arrived), and losing focus cancels everything that was held.

#include "platform/core/input.h"
#include "platform/sdl/screen_fit.h"

#include <SDL.h>

#include <vector>

namespace platform::sdl {

class InputRouter {
public:
    // The screen fit of the window's coordinates (what SDL reports events in).
    void setScreenFit(const ScreenFit& fit) { fit_ = fit; }
    const ScreenFit& screenFit() const { return fit_; }

    // Returns true when the event was an input event it handled.
    bool handle(const SDL_Event& event, Input& input);
    // Drops every held finger and the button (focus lost, app paused).
    void cancelAll(Input& input);

    bool pointerHeld() const { return pointerHeld_; }
    std::size_t heldTouches() const { return fingers_.size(); }

private:
    struct Finger {
        SDL_FingerID sdlId;
        int fingerId;
    };
    Vec2 toScreen(Vec2 window) const { return fit_.clampToScreen(fit_.toScreen(window)); }
    int freeFingerId() const;
    const Finger* find(SDL_FingerID id) const;

    ScreenFit fit_;
    std::vector<Finger> fingers_;
    bool pointerHeld_ = false;
    Vec2 lastPointer_;
};

}  // namespace platform::sdl
