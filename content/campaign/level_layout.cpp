#include "content/campaign/level_layout.h"

#include "platform/data/data_reader.h"

#include <algorithm>
#include <limits>

namespace content {

namespace {

using platform::DataField;

constexpr float kFar = 1000.0f;  // no level reaches further from the origin

float number(const DataField& read, std::string_view key, float min, float max) {
    return static_cast<float>(read.numberAt(key, min, max));
}

// A point {"x": .., "y": ..} that is one element of a list, reported as "<list>[i].x".
platform::Vec2 elementPoint(const DataField& element) {
    return {number(element, "x", -kFar, kFar), number(element, "y", -kFar, kFar)};
}

std::vector<float> positions(const DataField& reader, std::string_view path) {
    std::vector<float> out;
    const DataField list = reader.child(path);
    list.expectArray();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const double x =
            list.element(i).number(std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max());
        out.push_back(static_cast<float>(x));
    }
    return out;
}

void readLayout(const DataField& r, const campaign::LevelScript& script, const std::vector<std::string>& knownMusic,
                LevelLayout& l) {
    l.id = r.integerAt("id", 0, 24);
    l.musicName = r.stringAt("musicName");
    if (l.musicName.empty()) r.child("musicName").fail("must name a piece of music");
    if (!knownMusic.empty() && std::find(knownMusic.begin(), knownMusic.end(), l.musicName) == knownMusic.end()) {
        r.child("musicName").fail("\"" + l.musicName + "\" is not music of the sound bank");
    }
    l.timeWaitCreateEnemy = number(r, "timeWaitCreateEnemy", 0.05f, 60.0f);
    l.groundTop = number(r, "groundTop", -kFar, kFar);
    l.archerX = number(r, "archerX", -kFar, kFar);
    l.stopPoint = {number(r, "stopPoint.centre.x", -kFar, kFar), number(r, "stopPoint.centre.y", -kFar, kFar)};
    l.stopPointSize = {number(r, "stopPoint.size.x", 0.05f, 50.0f), number(r, "stopPoint.size.y", 0.05f, 50.0f)};
    l.DistanceStopPoint = number(r, "DistanceStopPoint", 0.5f, kFar);
    l.cameraSize = number(r, "camera.size", 1.0f, 50.0f);
    l.cameraAheadX = number(r, "camera.aheadX", -50.0f, 50.0f);
    l.cameraY = number(r, "camera.y", -kFar, kFar);
    l.maxWave = r.integerAt("maxWave", 1, campaign::kMaxWaves);
    if (l.stopPoint.x <= l.archerX) r.child("stopPoint.centre.x").fail("must lie ahead of archerX");
    if (l.maxWave != static_cast<int>(script.waves.size())) {
        r.child("maxWave").fail("is " + std::to_string(l.maxWave) + " but the level's script has " +
                                std::to_string(script.waves.size()) + " waves");
    }

    const DataField waves = r.child("waves");
    waves.expectArray();
    if (waves.size() != static_cast<std::size_t>(l.maxWave)) {
        waves.fail("lists " + std::to_string(waves.size()) + " waves, maxWave is " + std::to_string(l.maxWave));
    }
    for (std::size_t w = 0; w < waves.size(); ++w) {
        const DataField list = waves.element(w);
        if (!list.json().is_array()) list.fail("must be a list of spawn points");
        const std::size_t needed = w < script.waves.size() ? script.waves[w].size() : 0;
        if (list.size() < needed) {
            list.fail("has " + std::to_string(list.size()) + " spawn points, the wave sends " + std::to_string(needed) +
                      " enemies");
        }
        std::vector<platform::Vec3> points;
        for (std::size_t k = 0; k < list.size(); ++k) {
            const platform::Vec2 p = elementPoint(list.element(k));
            points.push_back({p.x, p.y, 0.0f});
        }
        l.waves.push_back(std::move(points));
    }

    l.scenery.trees = positions(r, "scenery.trees");
    l.scenery.rocks = positions(r, "scenery.rocks");
    const DataField clouds = r.child("scenery.clouds");
    clouds.expectArray();
    for (std::size_t i = 0; i < clouds.size(); ++i) {
        const DataField cloud = clouds.element(i);
        l.scenery.clouds.push_back(
            {number(cloud, "x", -kFar, kFar), number(cloud, "y", -kFar, kFar), number(cloud, "size", 0.1f, 10.0f)});
    }
}

}  // namespace

LevelLayoutLoad parseLevelLayout(std::string_view jsonText, std::string_view fileName,
                                 const campaign::LevelScript& script, const std::vector<std::string>& knownMusic) {
    LevelLayoutLoad load;
    LevelLayout l;
    load.error = platform::readDataText(jsonText, fileName,
                                        [&](const DataField& root) { readLayout(root, script, knownMusic, l); });
    if (load.error.empty()) load.layout = std::move(l);
    return load;
}

LevelLayoutLoad loadLevelLayout(const std::filesystem::path& file, const campaign::LevelScript& script,
                                const std::vector<std::string>& knownMusic) {
    LevelLayoutLoad load;
    std::string text;
    if (!platform::readDataFileText(file, text, load.error)) return load;
    return parseLevelLayout(text, file.filename().string(), script, knownMusic);
}

}  // namespace content
