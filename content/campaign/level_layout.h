#pragma once
// A campaign level's file as the designer sets it in assets/campaign/level_NN.json: the
// level number, its music, the ground, where the archer starts, the stop-point area and how
// far it moves on, the camera, the spawn points of each stop point's wave, the wait between
// spawns and the scenery (the setting it names and the seed its props are strewn from). What
// the level sends (the enemy level and each wave's enemies) is the wave table's
// (wave_table.h), put into `script` when the level is loaded from its catalogue. Loading
// checks every value, and that the spawn-point lists are as many as maxWave.

#include "campaign/level_script.h"
#include "content/campaign/scenery_look.h"
#include "platform/core/math.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace content {

class ScenerySettings;

// A prop standing on the ground line.
struct PlacedProp {
    PropKind kind = PropKind::Tree;
    float x = 0.0f;
    float scale = 1.0f;
    bool mirrored = false;
    bool operator==(const PlacedProp&) const = default;
};

// The level's scenery block: the setting it names ("forest" when it names none) and the seed
// its props are strewn with, or props and clouds the level places itself ("trees", "rocks",
// "clouds" by x).
struct SceneryLayout {
    SceneryLook look;
    std::uint32_t seed = 0;
    // The widest and the tallest screens (width / height) the scenery fills without an
    // empty edge: the setting's, unless the level's block gives its own.
    float widestScreen = 16.0f / 9.0f;
    float tallestScreen = 16.0f / 9.0f;
    std::optional<std::vector<PlacedProp>> props;        // none: strewn from the seed
    std::optional<std::vector<platform::Vec3>> clouds;   // x, y and size of each; none: strewn
};

// The scenery of a level that names the setting and a seed and nothing more.
SceneryLayout namedScenery(const SceneryLook& look, std::uint32_t seed);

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

// `knownMusic` is the music the sound bank has (empty: not checked); `settings` the settings a
// level may name (null: the shipped ones).
LevelLayoutLoad parseLevelLayout(std::string_view jsonText, std::string_view fileName,
                                 const std::vector<std::string>& knownMusic = {},
                                 const ScenerySettings* settings = nullptr);
LevelLayoutLoad loadLevelLayout(const std::filesystem::path& file, const std::vector<std::string>& knownMusic = {},
                                const ScenerySettings* settings = nullptr);

}  // namespace content
