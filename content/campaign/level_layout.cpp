#include "content/campaign/level_layout.h"

#include "campaign/enemy_campaign_manager.h"
#include "campaign/enemy_level.h"
#include "combat/pool_tags.h"
#include "combat/tuning_reader.h"
#include "content/waves/wave_reader.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace content {

namespace {

using combat::TuningReader;
using Json = nlohmann::json;

constexpr float kFar = 1000.0f;  // no level reaches further from the origin
constexpr int kHighestEnemyLevel = 99;

const TagVocabulary kCampaignTags{combat::kCampaignEnemyTags, "campaign enemy"};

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

std::string wavePath(std::string_view list, std::size_t w) { return std::string(list) + "[" + std::to_string(w) + "]"; }

// The waves' spawn points ("waves") and the enemies sent to them ("spawns"), wave by wave:
// as many waves as maxWave, one spawn point at least for every enemy of a wave, and each
// enemy's own point among them.
void readWaves(TuningReader& r, LevelLayout& l) {
    const Json* spawns = r.array("spawns");
    if (!r.ok()) return;
    if (l.maxWave != static_cast<int>(spawns->size())) {
        r.fail("maxWave", "is " + std::to_string(l.maxWave) + " but the level's script has " +
                              std::to_string(spawns->size()) + " waves");
        return;
    }
    for (std::size_t w = 0; w < spawns->size(); ++w) {
        if (!(*spawns)[w].is_array()) {
            r.fail(wavePath("spawns", w), "must be a list of enemies");
            return;
        }
    }
    const Json* waves = r.array("waves");
    if (!r.ok()) return;
    if (waves->size() != static_cast<std::size_t>(l.maxWave)) {
        r.fail("waves", "lists " + std::to_string(waves->size()) + " waves, maxWave is " + std::to_string(l.maxWave));
        return;
    }
    for (std::size_t w = 0; r.ok() && w < waves->size(); ++w) {
        const std::string name = wavePath("waves", w);
        const Json& list = (*waves)[w];
        const std::size_t sent = (*spawns)[w].size();
        if (list.is_array() && list.size() < sent) {
            r.fail(name, "has " + std::to_string(list.size()) + " spawn points, the wave sends " +
                             std::to_string(sent) + " enemies");
            return;
        }
        l.waves.push_back(readSpawnPoints(r, list, name));
    }
    for (std::size_t w = 0; r.ok() && w < spawns->size(); ++w) {
        l.script.waves.push_back(readWaveSpawns(r, (*spawns)[w], wavePath("spawns", w), kCampaignTags,
                                                l.waves[w].size(), wavePath("waves", w)));
    }
}

}  // namespace

LevelLayoutLoad parseLevelLayout(std::string_view jsonText, std::string_view fileName,
                                 const std::vector<std::string>& knownMusic) {
    LevelLayoutLoad load;
    const std::string file(fileName);
    Json root = Json::parse(jsonText, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        load.error = file + ": not a JSON object";
        return load;
    }
    TuningReader r(file, root);
    LevelLayout l;
    l.id = r.integer("id", 0, campaign::kCampaignLevels - 1);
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
    l.script.enemyLevel = r.integer("enemyLevel", 1, kHighestEnemyLevel);
    if (r.ok() && l.stopPoint.x <= l.archerX) r.fail("stopPoint.centre.x", "must lie ahead of archerX");
    if (r.ok()) readWaves(r, l);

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

LevelLayoutLoad loadLevelLayout(const std::filesystem::path& file, const std::vector<std::string>& knownMusic) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {std::nullopt, file.string() + ": cannot be read"};
    std::ostringstream text;
    text << in.rdbuf();
    return parseLevelLayout(text.str(), file.filename().string(), knownMusic);
}

}  // namespace content
