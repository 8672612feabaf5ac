#pragma once
// The main menu (build index 0): level 1's forest road behind the home view, the settings
// panel, the loading panel, and GameUI switching between them. The scene's own Currency feeds
// the purse header.
//
// The menu's other screens join in buildMenuPanels (menu_scene.cpp): each is built hidden
// under the canvas, handed to GameUI with its refresh hook, and the home view then shows a
// button for it; the badge rules of the quests and free rewards go into HomeBadges there.

#include "platform/core/engine.h"

namespace content {

void buildMenuScene(platform::Engine& engine);

}  // namespace content
