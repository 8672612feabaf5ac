/*
 * Derives one uniform scale and a centred picture rectangle in the constructor, and the
 * conversions work from those. Both directions flip y against the reference height, so they undo
 * each other.
 */
#include "platform/sdl/letter_box.h"

#include <algorithm>

namespace platform::sdl {

LetterBox::LetterBox(Vec2 reference, Vec2 window) : reference_(reference), window_(window) {
    if (reference_.x <= 0.0f || reference_.y <= 0.0f) reference_ = {1280.0f, 720.0f};
    // At least one pixel per axis keeps scale_ above zero, which toReference divides by.
    window_ = {std::max(window_.x, 1.0f), std::max(window_.y, 1.0f)};
    // The smaller ratio fits both axes: a 1600x720 window gives min(1.25, 1) = 1 and bars 160
    // wide.
    scale_ = std::min(window_.x / reference_.x, window_.y / reference_.y);
    const Vec2 size = reference_ * scale_;
    picture_ = {(window_.x - size.x) * 0.5f, (window_.y - size.y) * 0.5f, size.x, size.y};
}

Vec2 LetterBox::toReference(Vec2 window) const {
    const float x = (window.x - picture_.x) / scale_;
    const float yDown = (window.y - picture_.y) / scale_;
    return {x, reference_.y - yDown};
}

Vec2 LetterBox::toWindow(Vec2 reference) const {
    return {picture_.x + reference.x * scale_, picture_.y + (reference_.y - reference.y) * scale_};
}

bool LetterBox::onPicture(Vec2 window) const {
    return window.x >= picture_.x && window.x < picture_.right() && window.y >= picture_.y &&
           window.y < picture_.top();
}

Vec2 LetterBox::clampToReference(Vec2 reference) const {
    return {std::clamp(reference.x, 0.0f, reference_.x), std::clamp(reference.y, 0.0f, reference_.y)};
}

}  // namespace platform::sdl
