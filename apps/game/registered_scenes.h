#pragma once
// Every scene the game can start in, gathered from the content modules.

#include "content/scenes/scene_directory.h"

namespace game {

// The scene the game starts in without --scene.
inline constexpr const char* kDefaultScene = "menu";

void registerScenes(content::SceneDirectory& directory);

}  // namespace game
