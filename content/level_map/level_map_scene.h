#pragma once
// The campaign map on a screen of its own, to look at it and take pictures of it:
// "levelmap" shows it with the player's progress; "levelmap:N" as if the first N levels had
// been won (in memory only, nothing is saved), "levelmap:N:details" with the current level's
// details open and "levelmap:N:arrows" with the arrow list open for the first slot.

#include "content/scenes/scene_directory.h"

namespace content {

void registerLevelMapScenes(SceneDirectory& directory);

}  // namespace content
