#pragma once
// A row of equally spaced children under a horizontal scroll bar that snaps to the nearest
// child once the finger lets go: the child in the middle grows to full look, the others
// shrink and fade. The snap and the growth move a tenth of the way each frame. A row of
// fewer than two children has no spacing and leaves the scroll bar alone.

#include "platform/core/component.h"
#include "platform/core/handle.h"

#include <vector>

namespace platform::ui {
class Scrollbar;
}  // namespace platform::ui

namespace shell {

class Swipe_Menu : public platform::Component {
public:
    Swipe_Menu() : platform::Component(platform::Tick::Update) {}

    platform::Ref<platform::ui::Scrollbar> scrollbar;
    float scroll_pos = 0.0f;  // the scroll bar's value while touching
    std::vector<float> pos;   // the snap positions, one per child

    void update() override;
};

}  // namespace shell
