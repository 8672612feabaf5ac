#pragma once
// The campaign's scenes: the title screen (build index 0, "title") and level 1 (build index
// 2, "campaign:1"). Starting either makes the app-wide managers first, registers the scenes
// with the engine by build index and loads the one asked for.

#include "content/scenes/scene_directory.h"

namespace content {

inline constexpr int kTitleSceneIndex = 0;
inline constexpr int kLevel1SceneIndex = 2;  // a level's build index is its id + 2

// Registers the title and level 1 with the engine's scene list (each at most once).
void registerCampaignBuildScenes(platform::Engine& engine);
void registerCampaignScenes(SceneDirectory& directory);

}  // namespace content
