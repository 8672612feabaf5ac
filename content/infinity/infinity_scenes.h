#pragma once
// The infinity run in the scene directory: `bowfall --scene infinity` opens the run as the
// menu's infinity button would, with the app's managers and the build scenes it leaves to.

#include "content/scenes/scene_directory.h"

namespace content {

void registerInfinityScenes(SceneDirectory& directory);

}  // namespace content
