#pragma once
// Feeds SDL mouse and touch events into the engine's input model through the
// letter box: the left mouse button is the pointer (and finger 0), each touch
// gets the lowest free finger number. A press on a letter-box bar is ignored; a
// finger or button that is held keeps reporting, clamped to the picture's edge.
// Mouse events that SDL makes up from touches are dropped (the touch itself
// already arrived), and losing focus cancels everything that was held.

#include "platform/core/input.h"
#include "platform/sdl/letter_box.h"

#include <SDL.h>

#include <vector>

namespace platform::sdl {

class InputRouter {
public:
    // The letter box of the window's coordinates (what SDL reports events in).
    void setLetterBox(const LetterBox& box) { box_ = box; }
    const LetterBox& letterBox() const { return box_; }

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
    Vec2 toReference(Vec2 window) const { return box_.clampToReference(box_.toReference(window)); }
    int freeFingerId() const;
    const Finger* find(SDL_FingerID id) const;

    LetterBox box_;
    std::vector<Finger> fingers_;
    bool pointerHeld_ = false;
    Vec2 lastPointer_;
};

}  // namespace platform::sdl
