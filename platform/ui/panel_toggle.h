#pragma once
// Shows and hides a panel through its panel animator: showing switches the panel's object on
// and plays "Open"; hiding plays "Close" and switches the object off once that clip has ended.
// The animator may sit on the panel's object or inside it (a card over a dimmed screen); a
// panel without one, or one that answers no "Close", is simply switched on and off.

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace platform::ui {

class PanelAnimator;

class PanelToggle : public Component {
public:
    PanelToggle() : Component(Tick::None) {}

    static void show(GameObject& panel);
    static void hide(GameObject& panel);
    // Shown, and not on its way out.
    static bool isShown(const GameObject& panel);

    // The animator on the panel, or the first one inside it.
    static PanelAnimator* animatorOf(const GameObject& panel);
};

}  // namespace platform::ui
