#pragma once
// A campaign level's scene from its layout file: the forest road with its scenery, the
// ground, the stop-point area, the level controller and its wave script, the enemy and arrow
// pools, the archer with the camera riding along, the shake of heavy hits, the scene's purse
// and the level's screen. A layout, tuning or template that cannot be read is named on an
// error screen instead of a half-built level.

#include "content/campaign/level_layout.h"
#include "platform/core/engine.h"

#include <filesystem>
#include <string>

namespace content {

inline constexpr const char* kLevel1LayoutFile = "campaign/level_01.json";
inline constexpr const char* kHudLayoutFile = "campaign/hud.json";

// Builds level 1; false (and the error screen) when its data are bad.
bool buildLevel1Scene(platform::Engine& engine);
// The same from another layout file.
bool buildLevel1Scene(platform::Engine& engine, const std::filesystem::path& layoutFile);

// The scene that stands in for a level whose data could not be read: the reason, and a
// button back to the title.
void buildLevelErrorScene(platform::Engine& engine, const std::string& reason);

}  // namespace content
