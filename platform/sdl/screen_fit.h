#pragma once
// Fits the game's reference resolution (1280x720) to a window of any shape
// without bars: the reference is scaled uniformly until it just fits, and the
// screen is the reference grown to the window's shape, so it fills the window
// and holds the whole reference picture, centred. Maps window points (origin
// top-left, y down) to screen points in reference pixels (origin bottom-left,
// y up) and back.

#include "platform/core/math.h"
#include "platform/render/rect.h"

namespace platform::sdl {

class ScreenFit {
public:
    ScreenFit() = default;
    ScreenFit(Vec2 reference, Vec2 window);

    Vec2 reference() const { return reference_; }
    Vec2 window() const { return window_; }
    // The screen in reference pixels: at least the reference on both axes, the window's shape.
    Vec2 screen() const { return screen_; }
    // Window pixels per reference pixel.
    float scale() const { return scale_; }
    // The painted area in window coordinates (x, y: top-left corner): the whole window.
    Rect picture() const { return {0.0f, 0.0f, window_.x, window_.y}; }
    // Where the reference picture sits on the screen, in screen points.
    Rect referenceArea() const;

    // Window point -> screen point. Points beyond the window map beyond the screen.
    Vec2 toScreen(Vec2 window) const;
    // Screen point -> window point.
    Vec2 toWindow(Vec2 screen) const;
    // Does the window point fall inside the window (where presses count)?
    bool inWindow(Vec2 window) const;
    // The screen point, clamped onto the screen.
    Vec2 clampToScreen(Vec2 screen) const;

private:
    Vec2 reference_{1280.0f, 720.0f};
    Vec2 window_{1280.0f, 720.0f};
    Vec2 screen_{1280.0f, 720.0f};
    float scale_ = 1.0f;
};

}  // namespace platform::sdl
