#pragma once
// The main menu's home view (GameUI's playerUI): the game's name, the purse in the top-right
// corner, the settings button in the top-left one, the big play button, and down the right
// edge a button for each screen the menu has (quests, free rewards), with its notification
// badge. Play opens the level map when the menu has one, otherwise it starts level 1 through
// the scene loader. The archer preview stands in the world to the left (the menu layout's
// archerPreview spot), not on the canvas.

#include "content/menu/menu_layout.h"
#include "content/ui/ui_kit.h"
#include "platform/core/game_object.h"

#include <functional>

namespace shell {
class GameUI;
class LevelLoader;
}  // namespace shell

namespace content {

// When each button's badge shows; an empty rule shows none.
struct HomeBadges {
    std::function<bool()> quests;
    std::function<bool()> freeRewards;
};

// Builds the home view under `canvas` from the panels `ui` holds (give them to it first).
platform::GameObject& buildHomeView(const UiKit& kit, const MenuLayout& layout, platform::GameObject& canvas,
                                    shell::GameUI& ui, shell::LevelLoader& loader, const HomeBadges& badges);

}  // namespace content
