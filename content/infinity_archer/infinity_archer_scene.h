#pragma once
// "infinity_archer": the infinity archer at a stop point with fire, triple and bouncy arrows,
// sword and spear soldiers of the run walking in, and a wall the arrows rebound from, for
// looking at his aim, the fan of arrows, the burning and the rebound. With --autoplay he
// shoots by himself.

#include "content/scenes/scene_directory.h"

namespace content {

void buildInfinityArcherScene(platform::Engine& engine, bool autoplay);
void registerInfinityArcherScenes(SceneDirectory& directory);

}  // namespace content
