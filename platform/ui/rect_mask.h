#pragma once
// Clips everything inside the widget (its children, not its own graphic) to its
// rectangle, for painting and for the pointer alike: the viewport of a scroll view.

#include "platform/core/component.h"

namespace platform::ui {

class RectMask : public Component {
public:
    RectMask() : Component(Tick::None) {}
};

}  // namespace platform::ui
