/*
 * Turns the text of the waves file into an InfinityWaveScript, checking it on the way. Reading
 * goes down from script to wave to sub-wave to spawn, and each level refuses fields it does not
 * know. A problem is raised on the field at fault and comes back from readDataText as a message;
 * the script is handed over only when that message is empty, so a half-read one does not reach the
 * caller.
 */
#include "content/infinity/wave_file.h"

#include "combat/pool_tags.h"
#include "platform/data/data_reader.h"

#include <algorithm>
#include <array>

namespace content {

namespace {

using infinity::BossPanel;
using platform::DataField;

constexpr std::array<std::string_view, 4> kBossPanelNames = {"Viking", "SecretMask", "GodFather15", "GodFather20"};
constexpr std::size_t kMostSubWaves = 4;  // three start flags, then the last one
constexpr int kMostPoints = 100;
constexpr int kHighestLevel = 100;
constexpr double kFastest = 100.0;

infinity::InfinitySpawn readSpawn(const DataField& entry, int level, bool first) {
    entry.allowOnly({"tag", "point", "forceAttack", "level", "withPrevious"});
    const std::string tag = entry.stringAt("tag");
    const auto known = std::find(combat::kInfinityEnemyTags.begin(), combat::kInfinityEnemyTags.end(), tag);
    if (known == combat::kInfinityEnemyTags.end())
        entry.child("tag").fail("\"" + tag + "\" is not an infinity enemy pool tag");
    infinity::InfinitySpawn spawn;
    // Relies on fail() above not returning, since `known` would otherwise be end() here. The
    // list's own entry is stored, not the local string, which ends with this function.
    spawn.enemy.tag = *known;
    // Points count from 0, so the highest one accepted is 99.
    spawn.enemy.point = entry.integerAt("point", 0, kMostPoints - 1);
    spawn.enemy.forceAttack = static_cast<float>(entry.numberAt("forceAttack", 0.0, kFastest));
    // A spawn's own level wins over its sub-wave's: in a sub-wave of level 5, a spawn that names
    // none gets 5.
    spawn.level = entry.integerOr("level", level, 1, kHighestLevel);
    spawn.withPrevious = entry.booleanOr("withPrevious", false);
    if (first && spawn.withPrevious)
        entry.child("withPrevious").fail("the first spawn of a sub-wave has none before it");
    return spawn;
}

infinity::SubWave readSubWave(const DataField& field) {
    field.allowOnly({"level", "spawns"});
    const int level = field.integerAt("level", 1, kHighestLevel);
    const DataField spawns = field.child("spawns");
    spawns.expectArray();
    if (spawns.size() == 0) spawns.fail("a sub-wave sends at least one enemy");
    infinity::SubWave sub;
    for (std::size_t i = 0; i < spawns.size(); ++i) sub.spawns.push_back(readSpawn(spawns.element(i), level, i == 0));
    return sub;
}

infinity::InfinityWave readWave(const DataField& field, int number) {
    field.allowOnly({"wave", "boss", "subWaves"});
    // Numbers follow the list from 1, so the third entry must say 3; a missing, doubled or
    // misplaced wave is refused.
    if (field.integerAt("wave", 1, 1000) != number)
        field.child("wave").fail("must be " + std::to_string(number) + ", its place in the list");
    infinity::InfinityWave wave;
    if (field.has("boss")) wave.boss = field.enumAt<BossPanel>("boss", kBossPanelNames);
    const DataField subs = field.child("subWaves");
    subs.expectArray();
    if (subs.size() == 0 || subs.size() > kMostSubWaves) subs.fail("a wave has 1 to 4 sub-waves");
    for (std::size_t k = 0; k < subs.size(); ++k) wave.subWaves.push_back(readSubWave(subs.element(k)));
    // A boss wave therefore has 2 to 4 sub-waves, and its last holds a single enemy. The check for
    // an empty list above is what allows back() here.
    if (wave.boss) {
        if (wave.subWaves.size() < 2) subs.fail("a boss wave sends its soldiers first, then the boss");
        if (wave.subWaves.back().enemies() != 1) {
            subs.element(subs.size() - 1).child("spawns").fail("the boss comes alone in the last sub-wave");
        }
    }
    return wave;
}

void readScript(const DataField& root, infinity::InfinityWaveScript& script) {
    root.allowOnly({"comment", "waves"});
    const DataField waves = root.child("waves");
    waves.expectArray();
    if (waves.size() == 0) waves.fail("the run has at least one wave");
    for (std::size_t w = 0; w < waves.size(); ++w)
        script.waves.push_back(readWave(waves.element(w), static_cast<int>(w) + 1));
}

}  // namespace

WaveFileLoad parseInfinityWaves(std::string_view jsonText, std::string_view fileName) {
    WaveFileLoad load;
    infinity::InfinityWaveScript script;
    load.error = platform::readDataText(jsonText, fileName, [&](const DataField& root) { readScript(root, script); });
    if (load.error.empty()) load.script = std::move(script);
    return load;
}

// A file that cannot be read comes back with the reader's message and no script. Messages about
// its content name the file without its folders, as in waves.json for infinity/waves.json.
WaveFileLoad loadInfinityWaves(const std::filesystem::path& file) {
    WaveFileLoad load;
    std::string text;
    if (!platform::readDataFileText(file, text, load.error)) return load;
    return parseInfinityWaves(text, file.filename().string());
}

}  // namespace content
