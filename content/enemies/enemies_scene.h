#pragma once
// The drill ground ("enemies"): every kind of campaign foot and ranged soldier, on the ground,
// walking in and on patrolling sky ledges, and the three riders, walking up to a straw target
// and attacking it. The riders' own drill ("riders") shows them up close, one shot down.

#include "content/scenes/scene_directory.h"

namespace content {

void buildEnemiesScene(platform::Engine& engine);
void buildRidersScene(platform::Engine& engine);
void registerEnemyScenes(SceneDirectory& directory);

}  // namespace content
