#pragma once
// Fits the game's reference resolution (1280x720) into a window of any size,
// keeping its aspect: the picture is scaled uniformly and centred, with bars
// on the two sides that are left over. Maps window points (origin top-left,
// y down) to reference pixels (origin bottom-left, y up) and back, so the same
// spot of the picture is the same game point at every window size.

#include "platform/core/math.h"
#include "platform/render/rect.h"

namespace platform::sdl {

class LetterBox {
public:
    LetterBox() = default;
    LetterBox(Vec2 reference, Vec2 window);

    Vec2 reference() const { return reference_; }
    Vec2 window() const { return window_; }
    // Window pixels per reference pixel.
    float scale() const { return scale_; }
    // The picture inside the window, in window coordinates (x, y: top-left corner).
    Rect picture() const { return picture_; }

    // Window point -> reference pixels. Points in the bars map outside 0..reference.
    Vec2 toReference(Vec2 window) const;
    // Reference pixels -> window point.
    Vec2 toWindow(Vec2 reference) const;
    // Does the window point fall on the picture (not on a bar)?
    bool onPicture(Vec2 window) const;
    // The reference point, clamped onto the picture.
    Vec2 clampToReference(Vec2 reference) const;

private:
    Vec2 reference_{1280.0f, 720.0f};
    Vec2 window_{1280.0f, 720.0f};
    float scale_ = 1.0f;
    Rect picture_{0.0f, 0.0f, 1280.0f, 720.0f};
};

}  // namespace platform::sdl
