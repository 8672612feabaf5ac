#pragma once
// The bosses' drill: "bosses:viking" and "bosses:mask" bring the boss in from the right, as
// the run's wave does, against a stand-in archer who keeps shooting real arrows at him, with
// the entrance bars and the boss health bar of the run's screen: every phase of the fight
// plays through to the boss's death.

#include "content/scenes/scene_directory.h"

#include <string_view>

namespace content {

void buildVikingDrillScene(platform::Engine& engine);
void buildMaskDrillScene(platform::Engine& engine);
void registerVikingAndMaskScenes(SceneDirectory& directory);

}  // namespace content
