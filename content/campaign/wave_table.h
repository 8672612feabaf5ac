#pragma once
// What every campaign level sends, in one file beside the level files (campaign/
// wave_table.json): for each of the campaign's levels in order, the enemy level of all its
// enemies and its waves, each the list of its enemies in spawn order (pool tag, launch
// speed, the index of the level file's spawn point it appears at). A level's number of waves
// is the length of its list. Loading checks every value and that every tag is a campaign pool
// tag; whether a level's file has the spawn points and the stop points its waves need is
// checked when the two are put together (attachLevelScript).

#include "campaign/level_script.h"
#include "content/campaign/level_layout.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace content {

inline constexpr const char* kWaveTableFileName = "wave_table.json";

struct WaveTable {
    std::vector<campaign::LevelScript> levels;  // level N at N - 1

    // Level `number`'s script (1-based); null past the table.
    const campaign::LevelScript* of(int number) const;
};

struct WaveTableLoad {
    std::optional<WaveTable> table;
    std::string error;  // "<file>: <field>: <problem>" when the table was refused
};

WaveTableLoad parseWaveTable(std::string_view jsonText, std::string_view fileName);
WaveTableLoad loadWaveTable(const std::filesystem::path& file);
// The table that goes with a level's file: the one in the same folder.
std::filesystem::path waveTableBeside(const std::filesystem::path& levelFile);

// Gives `layout` level `number`'s script from `table`: refused, naming the file and the
// field, when the level file's maxWave is fewer than the script's waves (a wave that would
// never come) or a wave has fewer spawn points than its enemies need. Extra stop points
// (maxWave above the script's waves) send nobody. Empty when it fits.
std::string attachLevelScript(LevelLayout& layout, std::string_view layoutName, const WaveTable& table,
                              std::string_view tableName, int number);

}  // namespace content
