/*
 * Scales the reference uniformly until it fits the window, then extends the screen along the other
 * axis so that it fills the window without bars. Conversions flip y, since window points count
 * down from the top and screen points up from the bottom.
 */
#include "platform/sdl/screen_fit.h"

#include <algorithm>

namespace platform::sdl {

ScreenFit::ScreenFit(Vec2 reference, Vec2 window) : reference_(reference), window_(window) {
    if (reference_.x <= 0.0f || reference_.y <= 0.0f) reference_ = {1280.0f, 720.0f};
    window_ = {std::max(window_.x, 1.0f), std::max(window_.y, 1.0f)};
    // A 1600x720 window with a 1280x720 reference gives scale 1 and a 1600x720 screen, with the
    // reference area starting at x = 160.
    scale_ = std::min(window_.x / reference_.x, window_.y / reference_.y);
    // The axis the reference fits exactly stays exact; rounding must not shave a
    // fraction of a pixel off the reference.
    screen_ = {std::max(window_.x / scale_, reference_.x), std::max(window_.y / scale_, reference_.y)};
    // The axis with the smaller ratio set the scale, so it is the one that fits exactly.
    if (window_.x / reference_.x <= window_.y / reference_.y) {
        screen_.x = reference_.x;
    } else {
        screen_.y = reference_.y;
    }
}

Rect ScreenFit::referenceArea() const {
    return {(screen_.x - reference_.x) * 0.5f, (screen_.y - reference_.y) * 0.5f, reference_.x, reference_.y};
}

Vec2 ScreenFit::toScreen(Vec2 window) const { return {window.x / scale_, screen_.y - window.y / scale_}; }

Vec2 ScreenFit::toWindow(Vec2 screen) const { return {screen.x * scale_, (screen_.y - screen.y) * scale_}; }

bool ScreenFit::inWindow(Vec2 window) const {
    return window.x >= 0.0f && window.x < window_.x && window.y >= 0.0f && window.y < window_.y;
}

Vec2 ScreenFit::clampToScreen(Vec2 screen) const {
    // The far edges are included here, whereas inWindow excludes them.
    return {std::clamp(screen.x, 0.0f, screen_.x), std::clamp(screen.y, 0.0f, screen_.y)};
}

}  // namespace platform::sdl
