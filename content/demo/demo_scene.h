#pragma once
// A painted countryside with the game's name, an archer facing a target, and
// leaves on the wind. Registered as "demo".

#include "content/scenes/scene_directory.h"

namespace content {

void buildDemoScene(platform::Engine& engine);
void registerDemoScenes(SceneDirectory& directory);

}  // namespace content
