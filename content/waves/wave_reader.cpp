#include "content/waves/wave_reader.h"

#include <algorithm>

namespace content {

namespace {

using combat::TuningReader;
using Json = nlohmann::json;

constexpr float kFar = 1000.0f;     // no level reaches further from the origin
constexpr float kFastest = 100.0f;  // launch speed
constexpr int kMostPoints = 100;    // spawn points of one wave

std::string element(const std::string& path, std::size_t k) { return path + "[" + std::to_string(k) + "]"; }

}  // namespace

std::vector<platform::Vec3> readSpawnPoints(TuningReader& reader, const Json& list, const std::string& path) {
    std::vector<platform::Vec3> points;
    if (!list.is_array()) {
        reader.fail(path, "must be a list of spawn points");
        return points;
    }
    for (std::size_t k = 0; reader.ok() && k < list.size(); ++k) {
        TuningReader point(reader.file(), list[k], element(path, k));
        points.push_back({point.number("x", -kFar, kFar), point.number("y", -kFar, kFar), 0.0f});
        reader.adopt(point);
    }
    return points;
}

std::vector<combat::WaveSpawn> readWaveSpawns(TuningReader& reader, const Json& list, const std::string& path,
                                              const TagVocabulary& vocabulary, std::size_t pointCount,
                                              const std::string& pointsPath) {
    std::vector<combat::WaveSpawn> spawns;
    if (!list.is_array()) {
        reader.fail(path, "must be a list of enemies");
        return spawns;
    }
    for (std::size_t k = 0; reader.ok() && k < list.size(); ++k) {
        const std::string name = element(path, k);
        if (!list[k].is_object()) {
            reader.fail(name, "must be an object with tag, forceAttack and point");
            break;
        }
        TuningReader entry(reader.file(), list[k], name);
        const std::string tag = entry.text("tag");
        const auto known = std::find(vocabulary.tags.begin(), vocabulary.tags.end(), tag);
        if (entry.ok() && known == vocabulary.tags.end()) {
            entry.fail("tag", "\"" + tag + "\" is not a " + std::string(vocabulary.kind) + " pool tag");
        }
        combat::WaveSpawn spawn;
        spawn.forceAttack = entry.number("forceAttack", 0.0f, kFastest);
        spawn.point = entry.integer("point", 0, kMostPoints - 1);
        if (entry.ok() && static_cast<std::size_t>(spawn.point) >= pointCount) {
            entry.fail("point", "is " + std::to_string(spawn.point) + " but " + pointsPath + " has " +
                                    std::to_string(pointCount) + " spawn points");
        }
        reader.adopt(entry);
        if (!reader.ok()) break;
        spawn.tag = *known;
        spawns.push_back(spawn);
    }
    return spawns;
}

}  // namespace content
