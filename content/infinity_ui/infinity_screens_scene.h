#pragma once
// "infinity-screens:NAME": the infinity run's screens over a plain backdrop with one panel
// open (battle, offer, first-offer, wheel, pause, information, reborn, lose, finish, intro),
// for a look and for screenshots. A run stand-in gives the panels a name and a wave.

#include "content/scenes/scene_directory.h"

namespace content {

void registerInfinityScreenScenes(SceneDirectory& directory);

}  // namespace content
