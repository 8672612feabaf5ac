/*
 * Turns the wave table's JSON into level scripts and joins a script to a level's layout. Parsing
 * yields either a whole table or an error, never part of a table. attachLevelScript then checks
 * what neither file can show alone: that the layout has the stops and spawn points the script
 * uses.
 */
#include "content/campaign/wave_table.h"

#include "campaign/enemy_campaign_manager.h"
#include "campaign/enemy_level.h"
#include "combat/pool_tags.h"
#include "content/waves/wave_reader.h"
#include "platform/data/data_reader.h"

#include <algorithm>

namespace content {

namespace {

using platform::DataField;

constexpr int kHighestEnemyLevel = 99;
constexpr std::size_t kMostPoints = 100;  // spawn points of one wave

const TagVocabulary kCampaignTags{combat::kCampaignEnemyTags, "campaign enemy"};

// Reads one level, where number is its 1-based place in the list. The lines after each fail()
// count on it not returning.
campaign::LevelScript readLevel(const DataField& level, int number) {
    campaign::LevelScript script;
    // The range is checked first, then the place: the first element must say 1, the second 2, so a
    // swapped or repeated level is refused.
    const int listed = level.integerAt("level", 1, campaign::kCampaignLevels);
    if (listed != number) level.child("level").fail("is " + std::to_string(listed) + ", the table's levels go in order");
    script.enemyLevel = level.integerAt("enemyLevel", 1, kHighestEnemyLevel);
    const DataField waves = level.child("waves");
    waves.expectArray();
    // Both limits are checked before any wave is read, so an empty list is refused as well as one
    // that is too long.
    if (waves.size() < 1 || waves.size() > static_cast<std::size_t>(campaign::kMaxWaves)) {
        waves.fail("lists " + std::to_string(waves.size()) + " waves, a level has 1 to " +
                   std::to_string(campaign::kMaxWaves));
    }
    for (std::size_t w = 0; w < waves.size(); ++w) {
        const DataField wave = waves.element(w);
        script.waves.push_back(readWaveSpawns(wave, kCampaignTags, kMostPoints, wave.path()));
    }
    return script;
}

// The spawn points a wave needs: one past the highest it names.
std::size_t pointsNeeded(const std::vector<campaign::WaveSpawn>& wave) {
    // Points are counted from 0: a wave using points 0, 3 and 1 needs 4, and an empty wave needs
    // none.
    std::size_t needed = 0;
    for (const campaign::WaveSpawn& spawn : wave) needed = std::max(needed, static_cast<std::size_t>(spawn.point) + 1);
    return needed;
}

}  // namespace

const campaign::LevelScript* WaveTable::of(int number) const {
    if (number < 1 || number > static_cast<int>(levels.size())) return nullptr;
    return &levels[static_cast<std::size_t>(number - 1)];
}

// Fills a local table and moves it into the result only when no error came back, so a half-read
// table never reaches the caller.
WaveTableLoad parseWaveTable(std::string_view jsonText, std::string_view fileName) {
    WaveTableLoad load;
    WaveTable table;
    load.error = platform::readDataText(jsonText, fileName, [&](const DataField& root) {
        const DataField levels = root.child("levels");
        levels.expectArray();
        // The exact count, with the order check in readLevel, is what lets WaveTable::of find
        // level N at index N - 1.
        if (levels.size() != static_cast<std::size_t>(campaign::kCampaignLevels)) {
            levels.fail("lists " + std::to_string(levels.size()) + " levels, the campaign has " +
                        std::to_string(campaign::kCampaignLevels));
        }
        for (std::size_t i = 0; i < levels.size(); ++i) {
            table.levels.push_back(readLevel(levels.element(i), static_cast<int>(i) + 1));
        }
    });
    if (load.error.empty()) load.table = std::move(table);
    return load;
}

// When the file cannot be read, the reader's error is returned and nothing is parsed. Parse errors
// carry the file's name without its folder.
WaveTableLoad loadWaveTable(const std::filesystem::path& file) {
    WaveTableLoad load;
    std::string text;
    if (!platform::readDataFileText(file, text, load.error)) return load;
    return parseWaveTable(text, file.filename().string());
}

std::filesystem::path waveTableBeside(const std::filesystem::path& levelFile) {
    return levelFile.parent_path() / kWaveTableFileName;
}

// The layout is written only after every check has passed, so a refused one keeps the script it
// had.
std::string attachLevelScript(LevelLayout& layout, std::string_view layoutName, const WaveTable& table,
                              std::string_view tableName, int number) {
    const campaign::LevelScript* script = table.of(number);
    const std::string level = "level " + std::to_string(number);
    if (!script) return std::string(tableName) + ": " + level + " has no waves";
    const std::size_t scripted = script->waves.size();
    // With 4 scripted waves a maxWave of 3 is refused, while 5 is accepted.
    if (layout.maxWave < static_cast<int>(scripted)) {
        return std::string(layoutName) + ": maxWave: is " + std::to_string(layout.maxWave) + " but " + level + " of " +
               std::string(tableName) + " has " + std::to_string(scripted) + " waves";
    }
    for (std::size_t w = 0; w < scripted; ++w) {
        // A wave the layout does not list counts as having no points, so it is refused here if it
        // has any enemies.
        const std::size_t points = w < layout.waves.size() ? layout.waves[w].size() : 0;
        const std::size_t needed = pointsNeeded(script->waves[w]);
        if (points < needed) {
            return std::string(layoutName) + ": waves[" + std::to_string(w) + "]: has " + std::to_string(points) +
                   " spawn points, wave " + std::to_string(w + 1) + " of " + level + " in " + std::string(tableName) +
                   " needs " + std::to_string(needed);
        }
    }
    layout.script = *script;
    return {};
}

}  // namespace content
