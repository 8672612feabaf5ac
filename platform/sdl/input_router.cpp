/*
 * Translates SDL events into injected pointer and touch calls, remembering the presses it has
 * passed on. Releases and touch moves go through only when their press was accepted, while mouse
 * motion passes with or without the button held. The finger list maps SDL's ids to the small
 * numbers given to Input, and the last pointer position lets cancelAll end a held button without
 * an event of its own.
 */
#include "platform/sdl/input_router.h"

#include <algorithm>

namespace platform::sdl {

int InputRouter::freeFingerId() const {
    // Finger 0 is the pointer's while the button is held.
    for (int id = pointerHeld_ ? 1 : 0;; ++id) {
        // Ends after at most fingers_.size() + 1 tries, since the list cannot hold that many
        // numbers. With the button held and fingers 1 and 3 down, the next touch gets 2.
        const bool taken = std::any_of(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.fingerId == id; });
        if (!taken) return id;
    }
}

const InputRouter::Finger* InputRouter::find(SDL_FingerID id) const {
    for (const Finger& f : fingers_) {
        if (f.sdlId == id) return &f;
    }
    return nullptr;
}

bool InputRouter::handle(const SDL_Event& event, Input& input) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const SDL_MouseButtonEvent& b = event.button;
            if (b.which == SDL_TOUCH_MOUSEID) return true;
            if (b.button != SDL_BUTTON_LEFT) return true;
            const Vec2 window{static_cast<float>(b.x), static_cast<float>(b.y)};
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                if (pointerHeld_ || !fit_.inWindow(window)) return true;
                pointerHeld_ = true;
                lastPointer_ = toScreen(window);
                input.injectPointerDown(lastPointer_);
            } else if (pointerHeld_) {
                pointerHeld_ = false;
                lastPointer_ = toScreen(window);
                input.injectPointerUp(lastPointer_);
            }
            return true;
        }
        case SDL_MOUSEMOTION: {
            const SDL_MouseMotionEvent& m = event.motion;
            if (m.which == SDL_TOUCH_MOUSEID) return true;
            lastPointer_ = toScreen({static_cast<float>(m.x), static_cast<float>(m.y)});
            input.injectPointerMove(lastPointer_);
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const SDL_TouchFingerEvent& t = event.tfinger;
            // Touch coordinates are fractions of the window.
            const Vec2 window{t.x * fit_.window().x, t.y * fit_.window().y};
            const Finger* known = find(t.fingerId);
            if (event.type == SDL_FINGERDOWN) {
                // A touch rejected here is not recorded, so its later motion and release find no
                // entry and inject nothing.
                if (known || !fit_.inWindow(window)) return true;
                const int id = freeFingerId();
                fingers_.push_back({t.fingerId, id});
                input.injectTouchDown(id, toScreen(window));
            } else if (known) {
                // Copied out because the erase below invalidates the pointer known.
                const int id = known->fingerId;
                if (event.type == SDL_FINGERMOTION) {
                    input.injectTouchMove(id, toScreen(window));
                } else {
                    std::erase_if(fingers_, [&](const Finger& f) { return f.sdlId == t.fingerId; });
                    input.injectTouchUp(id, toScreen(window));
                }
            }
            return true;
        }
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                cancelAll(input);
                return true;
            }
            // Other window events, such as a resize, are reported as not handled so the caller can
            // act on them.
            return false;
        default:
            return false;
    }
}

void InputRouter::cancelAll(Input& input) {
    // One by one rather than Input::injectCancelAll: a press that is still queued
    // (not sampled yet) must be cancelled as well.
    for (const Finger& f : fingers_) input.injectTouchCancel(f.fingerId);
    fingers_.clear();
    // The button ends as a release at its last position. A real button-up arriving later is
    // ignored, because pointerHeld_ is false by then.
    if (pointerHeld_) input.injectPointerUp(lastPointer_);
    pointerHeld_ = false;
}

}  // namespace platform::sdl
