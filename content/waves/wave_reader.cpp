/*
 * Turns the two lists of a wave into combat values and refuses the first bad entry, naming its
 * field. The spawn points have to be read first, since their number bounds the point index of
 * every enemy. The code after each fail call counts on fail not returning.
 */
#include "content/waves/wave_reader.h"

#include <algorithm>

namespace content {

namespace {

using platform::DataField;

constexpr float kFar = 1000.0f;     // no level reaches further from the origin
constexpr float kFastest = 100.0f;  // launch speed
constexpr int kMostPoints = 100;    // spawn points of one wave

// The range is checked before the value is narrowed to float.
float number(const DataField& field, std::string_view key, float min, float max) {
    return static_cast<float>(field.numberAt(key, min, max));
}

}  // namespace

std::vector<platform::Vec3> readSpawnPoints(const DataField& list) {
    std::vector<platform::Vec3> points;
    if (!list.json().is_array()) list.fail("must be a list of spawn points");
    for (std::size_t k = 0; k < list.size(); ++k) {
        const DataField point = list.element(k);
        points.push_back({number(point, "x", -kFar, kFar), number(point, "y", -kFar, kFar), 0.0f});
    }
    return points;
}

std::vector<combat::WaveSpawn> readWaveSpawns(const DataField& list, const TagVocabulary& vocabulary,
                                              std::size_t pointCount, const std::string& pointsPath) {
    std::vector<combat::WaveSpawn> spawns;
    if (!list.json().is_array()) list.fail("must be a list of enemies");
    for (std::size_t k = 0; k < list.size(); ++k) {
        const DataField entry = list.element(k);
        if (!entry.json().is_object()) entry.fail("must be an object with tag, forceAttack and point");
        const std::string tag = entry.stringAt("tag");
        const auto known = std::find(vocabulary.tags.begin(), vocabulary.tags.end(), tag);
        if (known == vocabulary.tags.end()) {
            entry.child("tag").fail("\"" + tag + "\" is not a " + std::string(vocabulary.kind) + " pool tag");
        }
        combat::WaveSpawn spawn;
        spawn.forceAttack = number(entry, "forceAttack", 0.0f, kFastest);
        spawn.point = entry.integerAt("point", 0, kMostPoints - 1);
        // integerAt has already ruled out negative numbers, so the cast cannot wrap. With 3 spawn
        // points, 0 to 2 pass and 3 is refused; with none, every enemy is refused.
        if (static_cast<std::size_t>(spawn.point) >= pointCount) {
            entry.child("point").fail("is " + std::to_string(spawn.point) + " but " + pointsPath + " has " +
                                      std::to_string(pointCount) + " spawn points");
        }
        // Taken from the vocabulary's entry, not from `tag`, which dies at the end of this pass.
        spawn.tag = *known;
        spawns.push_back(spawn);
    }
    return spawns;
}

}  // namespace content
