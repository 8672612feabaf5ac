#pragma once
// The main menu's entry panel to the infinity run (GameUI's LoadDungeonUI): what the run is,
// and the button that starts it, or a "Coming soon" sign while the game has no run scene.

#include "content/menu/menu_layout.h"
#include "content/ui/ui_kit.h"
#include "platform/core/game_object.h"

#include <functional>

namespace content {

// The hidden panel over `canvas`; returns the object to show.
platform::GameObject& buildLoadDungeonPanel(const UiKit& kit, const MenuLayout& layout, platform::GameObject& canvas,
                                            std::function<void()> onClose);

}  // namespace content
