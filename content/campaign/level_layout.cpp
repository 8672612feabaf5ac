#include "content/campaign/level_layout.h"

#include "combat/tuning_reader.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace content {

namespace {

using combat::TuningReader;
using Json = nlohmann::json;

constexpr float kFar = 1000.0f;  // no level reaches further from the origin

// A point {"x": .., "y": ..} that is one element of a list, reported as "<list>[i].x".
platform::Vec2 elementPoint(TuningReader& parent, const Json& element, const std::string& name) {
    TuningReader r(parent.file(), element, name);
    const platform::Vec2 p{r.number("x", -kFar, kFar), r.number("y", -kFar, kFar)};
    parent.adopt(r);
    return p;
}

std::vector<float> positions(TuningReader& reader, std::string_view path) {
    std::vector<float> out;
    const Json* list = reader.array(path);
    if (!list) return out;
    for (std::size_t i = 0; i < list->size(); ++i) {
        if (!(*list)[i].is_number()) {
            reader.fail(std::string(path) + "[" + std::to_string(i) + "]", "must be a number");
            return out;
        }
        out.push_back((*list)[i].get<float>());
    }
    return out;
}

}  // namespace

LevelLayoutLoad parseLevelLayout(std::string_view jsonText, std::string_view fileName,
                                 const campaign::LevelScript& script, const std::vector<std::string>& knownMusic) {
    LevelLayoutLoad load;
    const std::string file(fileName);
    Json root = Json::parse(jsonText, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        load.error = file + ": not a JSON object";
        return load;
    }
    TuningReader r(file, root);
    LevelLayout l;
    l.id = r.integer("id", 0, 24);
    l.musicName = r.text("musicName");
    if (r.ok() && l.musicName.empty()) r.fail("musicName", "must name a piece of music");
    if (r.ok() && !knownMusic.empty() &&
        std::find(knownMusic.begin(), knownMusic.end(), l.musicName) == knownMusic.end()) {
        r.fail("musicName", "\"" + l.musicName + "\" is not music of the sound bank");
    }
    l.timeWaitCreateEnemy = r.number("timeWaitCreateEnemy", 0.05f, 60.0f);
    l.groundTop = r.number("groundTop", -kFar, kFar);
    l.archerX = r.number("archerX", -kFar, kFar);
    l.stopPoint = {r.number("stopPoint.centre.x", -kFar, kFar), r.number("stopPoint.centre.y", -kFar, kFar)};
    l.stopPointSize = {r.number("stopPoint.size.x", 0.05f, 50.0f), r.number("stopPoint.size.y", 0.05f, 50.0f)};
    l.DistanceStopPoint = r.number("DistanceStopPoint", 0.5f, kFar);
    l.cameraSize = r.number("camera.size", 1.0f, 50.0f);
    l.cameraAheadX = r.number("camera.aheadX", -50.0f, 50.0f);
    l.cameraY = r.number("camera.y", -kFar, kFar);
    l.maxWave = r.integer("maxWave", 1, campaign::kMaxWaves);
    if (r.ok() && l.stopPoint.x <= l.archerX) r.fail("stopPoint.centre.x", "must lie ahead of archerX");
    if (r.ok() && l.maxWave != static_cast<int>(script.waves.size())) {
        r.fail("maxWave", "is " + std::to_string(l.maxWave) + " but the level's script has " +
                              std::to_string(script.waves.size()) + " waves");
    }

    if (const Json* waves = r.array("waves"); waves && r.ok()) {
        if (waves->size() != static_cast<std::size_t>(l.maxWave)) {
            r.fail("waves", "lists " + std::to_string(waves->size()) + " waves, maxWave is " + std::to_string(l.maxWave));
        }
        for (std::size_t w = 0; r.ok() && w < waves->size(); ++w) {
            const std::string name = "waves[" + std::to_string(w) + "]";
            const Json& list = (*waves)[w];
            if (!list.is_array()) {
                r.fail(name, "must be a list of spawn points");
                break;
            }
            const std::size_t needed = w < script.waves.size() ? script.waves[w].size() : 0;
            if (list.size() < needed) {
                r.fail(name, "has " + std::to_string(list.size()) + " spawn points, the wave sends " +
                                 std::to_string(needed) + " enemies");
                break;
            }
            std::vector<platform::Vec3> points;
            for (std::size_t k = 0; r.ok() && k < list.size(); ++k) {
                const platform::Vec2 p = elementPoint(r, list[k], name + "[" + std::to_string(k) + "]");
                points.push_back({p.x, p.y, 0.0f});
            }
            l.waves.push_back(std::move(points));
        }
    }

    l.scenery.trees = positions(r, "scenery.trees");
    l.scenery.rocks = positions(r, "scenery.rocks");
    if (const Json* clouds = r.array("scenery.clouds")) {
        for (std::size_t i = 0; r.ok() && i < clouds->size(); ++i) {
            const std::string name = "scenery.clouds[" + std::to_string(i) + "]";
            TuningReader cloud(file, (*clouds)[i], name);
            l.scenery.clouds.push_back(
                {cloud.number("x", -kFar, kFar), cloud.number("y", -kFar, kFar), cloud.number("size", 0.1f, 10.0f)});
            r.adopt(cloud);
        }
    }

    if (!r.ok()) {
        load.error = r.error();
        return load;
    }
    load.layout = std::move(l);
    return load;
}

LevelLayoutLoad loadLevelLayout(const std::filesystem::path& file, const campaign::LevelScript& script,
                                const std::vector<std::string>& knownMusic) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {std::nullopt, file.string() + ": cannot be read"};
    std::ostringstream text;
    text << in.rdbuf();
    return parseLevelLayout(text.str(), file.filename().string(), script, knownMusic);
}

}  // namespace content
