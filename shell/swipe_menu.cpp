/*
 * Each frame spaces the snap positions evenly over 0 to 1, then reads the scroll bar while held or
 * eases it to the chosen position once released. The children's looks follow from the same choice.
 */
#include "shell/swipe_menu.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scrollbar.h"

namespace shell {

namespace {
// Counted per frame, not per second: a scale going from 0.5 to 0.8 is 0.53 after one frame and
// 0.557 after two.
constexpr float kStep = 0.1f;  // of the way, per frame
constexpr platform::Vec2 kChosenScale{0.8f, 0.8f};
constexpr platform::Vec2 kOtherScale{0.5f, 0.5f};
constexpr float kOtherAlpha = 0.5f;

// A finger on the screen, or the mouse button down (a touch that ended this frame is no
// longer held).
bool held(const platform::Input& input) {
    if (input.mouseButton(0)) return true;
    for (int i = 0; i < input.touchCount(); ++i) {
        const platform::TouchPhase phase = input.touch(i).phase;
        if (phase != platform::TouchPhase::Ended && phase != platform::TouchPhase::Canceled) return true;
    }
    return false;
}

void ease(platform::Transform& child, platform::Vec2 towards, float alpha) {
    const platform::Vec3 s = child.localScale();
    const platform::Vec2 now = platform::Vec2::lerp({s.x, s.y}, towards, kStep);
    child.setLocalScale({now.x, now.y, s.z});
    // The alpha is set at once, unlike the scale, and the image's colour becomes white.
    if (auto* image = child.gameObject().getComponent<platform::ui::Image>())
        image->setColor(platform::Color::white().withAlpha(alpha));
}
}  // namespace

void Swipe_Menu::update() {
    platform::Transform& row = transform();
    const std::size_t count = row.childCount();
    // Rebuilt every frame, so children added or removed are counted at once.
    pos.assign(count, 0.0f);
    if (count < 2) return;
    // Five children give a step of 0.25; a scroll_pos of 0.3 then falls between 0.125 and 0.375
    // and picks child 1.
    const float d = 1.0f / static_cast<float>(count - 1);
    for (std::size_t i = 0; i < count; ++i) pos[i] = static_cast<float>(i) * d;
    const float half = d * 0.5f;
    const auto near = [&](std::size_t i) { return pos[i] - half < scroll_pos && scroll_pos < pos[i] + half; };

    platform::ui::Scrollbar* bar = scrollbar.get();
    if (held(engine().input())) {
        // Stored only while held, so the choice stays fixed after release while the bar itself
        // moves.
        if (bar) scroll_pos = bar->value();
    } else if (bar) {
        for (std::size_t i = 0; i < count; ++i) {
            if (near(i)) bar->setValue(platform::lerp(bar->value(), pos[i], kStep));
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        platform::Transform& child = *row.child(i);
        if (near(i)) {
            ease(child, kChosenScale, 1.0f);
        } else {
            ease(child, kOtherScale, kOtherAlpha);
        }
    }
}

}  // namespace shell
