#pragma once
// The main menu's settings panel (shell::SettingUI on the object to show): the music and sound
// switches, each a button with its switch picture, the info button that opens a small card with
// the game's name, version and credits, the quit button, and a close button in the card's
// corner. Hidden at first.

#include "content/menu/menu_layout.h"
#include "content/ui/ui_kit.h"
#include "platform/core/game_object.h"

#include <functional>

namespace content {

// The settings panel under `canvas`, and its info card over it; `onClose` leaves the panel.
platform::GameObject& buildSettingsPanel(const UiKit& kit, const MenuLayout& layout, platform::GameObject& canvas,
                                         std::function<void()> onClose);

}  // namespace content
