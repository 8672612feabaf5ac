#pragma once
// The widget gallery: every kind of widget and shape the engine draws, in its
// states, on one screen (buttons normal, pressed and disabled; fills at 0, 25,
// 50 and 100 % across and around; a slider and a progress bar; a snapping
// swipe menu with its scroll bar; a panel that opens and closes; texts and
// world-space shapes). Registered as "gallery".

#include "content/scenes/scene_directory.h"

namespace content {

void buildGalleryScene(platform::Engine& engine);
void registerGalleryScenes(SceneDirectory& directory);

}  // namespace content
