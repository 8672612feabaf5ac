#pragma once
// A campaign level's file as the designer sets it in assets/campaign/level_NN.json: the
// level number, its music, the ground, where the archer starts, the stop-point area and how
// far it moves on, the camera, the spawn points of each stop point's wave, the wait between
// spawns and the scenery. What the level sends (the enemy level and each wave's enemies) is
// the wave table's (wave_table.h), put into `script` when the level is loaded from its
// catalogue. Loading checks every value, and that the spawn-point lists are as many as
// maxWave.

#include "campaign/level_script.h"
#include "platform/core/math.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace content {

struct SceneryLayout {
    // The widest and the tallest screens (width / height) the scenery fills without an
    // empty edge; the field itself is 16:9.
    float widestScreen = 16.0f / 9.0f;
    float tallestScreen = 16.0f / 9.0f;
    std::vector<float> trees;               // x of each tree, standing on the ground
    std::vector<float> rocks;               // x of each rock
    std::vector<platform::Vec3> clouds;     // x, y and size of each cloud
};

struct LevelLayout {
    int id = 0;  // zero-based level number
    std::string musicName;
    float timeWaitCreateEnemy = 0.0f;
    float groundTop = 0.0f;     // y of the ground line
    float archerX = 0.0f;       // where his feet start on the ground
    platform::Vec2 stopPoint;   // centre of the stop-point area
    platform::Vec2 stopPointSize;
    float DistanceStopPoint = 0.0f;
    float cameraSize = 0.0f;     // half the view's height
    float cameraAheadX = 0.0f;   // how far ahead of the archer the camera looks
    float cameraY = 0.0f;
    int maxWave = 0;
    std::vector<std::vector<platform::Vec3>> waves;  // spawn points of wave 1, 2, ...
    SceneryLayout scenery;
    campaign::LevelScript script;  // what the level sends, wave by wave (from the wave table)
};

struct LevelLayoutLoad {
    std::optional<LevelLayout> layout;
    std::string error;  // "<file>: <field>: <problem>" when the layout was refused
};

// `knownMusic` is the music the sound bank has (empty: not checked).
LevelLayoutLoad parseLevelLayout(std::string_view jsonText, std::string_view fileName,
                                 const std::vector<std::string>& knownMusic = {});
LevelLayoutLoad loadLevelLayout(const std::filesystem::path& file, const std::vector<std::string>& knownMusic = {});

}  // namespace content
