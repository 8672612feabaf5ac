#pragma once
// The main menu (build index 0): level 1's forest road behind the home view, the settings
// panel, the loading panel, and GameUI switching between them. The scene's own Currency feeds
// the purse header. The archer preview belongs in that world at the layout's archerPreview
// spot (MenuLayout::archerPreviewFeet, archerPreviewHeight), left of the play button; GameUI
// redraws it through setupPlayerPreview and the loader hides it as its `player`.
//
// The screens that cover the home view are built by menuPanels (menu_scene.cpp): each is
// built hidden under the panels' layer, handed to GameUI with its refresh hook, and the home
// view then shows a button for it; their buttons' badge rules go into HomeBadges.

#include "content/menu/home_view.h"
#include "content/menu/menu_layout.h"
#include "content/ui/ui_kit.h"
#include "platform/core/engine.h"

#include <functional>

namespace shell {
class GameUI;
class LevelLoader;
}  // namespace shell

namespace content {

// Builds screens under `layer` (a layer filling the canvas, above the home view and below the
// loading panel), gives them to `ui` and returns the badge rules of their buttons.
using MenuPanelsBuilder =
    std::function<HomeBadges(const UiKit& kit, const MenuLayout& layout, platform::GameObject& layer, shell::GameUI& ui,
                             shell::LevelLoader& loader)>;

// The menu; `morePanels` adds screens to the ones the menu builds itself (a test's stand-ins).
void buildMenuScene(platform::Engine& engine, const MenuPanelsBuilder& morePanels = {});

}  // namespace content
