#pragma once
// The level details panel over the campaign map: "LEVEL N", the level's first-win reward
// (gold, a bow fragment, special arrows) with a tick on each part already collected, the two
// special arrows carried into the level (tap one to choose another from the list of every
// special arrow), close and play. Built with the UI kit from the map's layout numbers.

#include "content/level_map/level_map_layout.h"
#include "platform/core/game_object.h"

namespace campaign {
class LoadLevelController;
}  // namespace campaign
namespace shell {
class LevelLoader;
}  // namespace shell

namespace content {

class UiKit;

// The dimmed screen to show (hidden), carrying the DetailLevel, over `parent`.
platform::GameObject& buildLevelDetailsPanel(const UiKit& kit, const LevelMapLayout& layout,
                                             platform::GameObject& parent, campaign::LoadLevelController& map,
                                             shell::LevelLoader& loader);

}  // namespace content
