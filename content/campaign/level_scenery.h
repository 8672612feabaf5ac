#pragma once
// The setting a campaign level is fought in: a sky that stays with the camera (its sun or
// moon, stars), clouds, the far and the near backdrop, the ground (a collider tagged "Ground"
// that the archer and the soldiers stand on) and the props along the road, where the level
// places them or strewn from its seed over the level's length. All of it paints behind the
// fighting layer.

#include "content/campaign/level_layout.h"
#include "platform/core/engine.h"

namespace content {

// Paint order inside the Default layer, back to front; the soldiers, their ledges and the
// archer paint above kFrontProps.
namespace scenery_depth {
inline constexpr int kSky = -100, kSun = -96, kClouds = -92, kFarBackdrop = -84, kNearBackdrop = -76, kBackProps = -60,
                     kGround = -50, kFrontProps = -45;
}

void addLevelScenery(platform::Engine& engine, const LevelLayout& layout, platform::GameObject& camera, int groundLayer);

}  // namespace content
