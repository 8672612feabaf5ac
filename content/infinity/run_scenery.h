#pragma once
// The infinity run's scenery in a campaign setting: a sky that rides with the camera, two
// panels side by side along the road (each its backdrops, the ground's look, props and clouds
// strewn from the run's seed), the leapfrogging BackGroundController that moves the one behind
// ahead, and one ground collider (tagged "Ground") under the whole run, so nobody ever stands
// on a panel that jumps away.

#include "content/campaign/scenery_look.h"
#include "content/infinity/run_data.h"
#include "platform/core/engine.h"

#include <array>

namespace content {

struct RunScenery {
    std::array<platform::GameObject*, 2> panels{};
};

// `firstWave` above 1: the panels stand as the jumps of the waves before it left them.
RunScenery addRunScenery(platform::Engine& engine, const InfinityRunData& run, const SceneryLook& look,
                         platform::GameObject& camera, int groundLayer, int firstWave = 1);

}  // namespace content
