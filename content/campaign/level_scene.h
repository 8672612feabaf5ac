#pragma once
// A campaign level's scene from its level file: the road in its setting with its scenery, the
// ground, the stop-point area, the level controller and its wave script, the enemy and arrow
// pools, the archer with the camera riding along, the shake of heavy hits, the scene's purse
// and the level's screen. The wave script is the level's own, EnemyLevel_N, playing the
// waves of the file. A level file, tuning or template that cannot be read is named on an
// error screen instead of a half-built level.

#include "content/campaign/level_catalogue.h"
#include "platform/core/engine.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace content {

// Level 1's file; the title's backdrop is its road.
inline constexpr const char* kLevel1LayoutFile = "campaign/level_01.json";
inline constexpr const char* kHudLayoutFile = "campaign/hud.json";

// Builds campaign level `number` (1 to 25) from its file in the asset folder; false (and
// the error screen) when it has no file or its data are bad.
bool buildCampaignLevel(platform::Engine& engine, int number);
bool buildCampaignLevel(platform::Engine& engine, const CampaignLevelFile& file);
// The same from a level file elsewhere, whose name (level_NN.json) says which level it is.
bool buildCampaignLevel(platform::Engine& engine, const std::filesystem::path& levelFile);
// Level `number` moved into another of the shipped settings, its props and clouds strewn from
// `seed`: each setting seen on a real level. False (and the error screen) for a setting
// without a good file.
bool buildCampaignLevelInSetting(platform::Engine& engine, int number, const std::string& setting, std::uint32_t seed);

// The scene that stands in for a level whose data could not be read: the reason, and a
// button back to the title.
void buildLevelErrorScene(platform::Engine& engine, const std::string& reason);

}  // namespace content
