#pragma once
// The campaign map of the main menu: a strip of land scrolled sideways under a title bar,
// the road winding through forest, hills, desert and mountains to the king's castle, with one
// button per campaign level on it ("Level1" ... "Level25"), and the level details panel over
// it with the arrow list. Built with the UI kit and laid out from assets/ui/level_map.json.
//
//   GameObject& map = buildLevelMapPanel(engine, kit, canvas, loader, [&] { menu.ExitLoadCampaignUI(); });
//   map.setActive(true);
//   map.getComponent<campaign::LoadLevelController>()->SetUp();

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

#include <functional>

namespace shell {
class LevelLoader;
}  // namespace shell

namespace content {

class UiKit;

// Returns the object to show, hidden, carrying the map's LoadLevelController. `onClose` is
// what the title bar's back button does (hide the map itself when none is given); the play
// button of the details panel starts the level through `loader`.
platform::GameObject& buildLevelMapPanel(platform::Engine& engine, const UiKit& kit, platform::GameObject& canvas,
                                         shell::LevelLoader& loader, std::function<void()> onClose);

}  // namespace content
