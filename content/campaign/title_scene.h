#pragma once
// The title screen (build index 0 until the main menu takes its place): the forest road of
// level 1 behind the game's name and a play button that loads level 1.

#include "platform/core/engine.h"

namespace content {

void buildTitleScene(platform::Engine& engine);

}  // namespace content
