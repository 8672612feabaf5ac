#pragma once
// The GodFather showcase: each form against a stand-in archer on an open field, with the run's
// entrance bars and the boss's health bar, and the archer's hits played by a script so every
// phase comes round in a minute: "bosses:godfather15" (the walk in, the growl, the rocks, the
// growl below 60 %, the walk closer, beaten, reeling and running off) and "bosses:godfather20"
// (the drop-in, the intro and the platforms, the four places, the power bar and the barrage).

#include "content/scenes/scene_directory.h"

namespace content {

void buildGodFather15Showcase(platform::Engine& engine);
void buildGodFather20Showcase(platform::Engine& engine);
void registerGodFatherScenes(SceneDirectory& directory);

}  // namespace content
