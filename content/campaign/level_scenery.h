#pragma once
// The forest road a campaign level is fought on: a sky that stays with the camera, rolling
// hills, the ground (a collider tagged "Ground" that the archer and the soldiers stand on),
// trees, rocks and clouds where the layout puts them.

#include "content/campaign/level_layout.h"
#include "platform/core/engine.h"

namespace content {

void addLevelScenery(platform::Engine& engine, const LevelLayout& layout, platform::GameObject& camera, int groundLayer);

}  // namespace content
