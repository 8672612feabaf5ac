/*
 * Turns the run's three JSON texts into one checked InfinityRunData, or into an error message. The
 * order of reading carries the checks: the wave script comes first, the settings are measured
 * against its number of waves, and the layout is then matched against it sub-wave by sub-wave.
 * Spawn points are kept relative to their wave's stop point, as written in the layout, until
 * worldSpawnPoints places them along the road.
 */
#include "content/infinity/run_data.h"

#include "content/data/layout_fields.h"
#include "content/waves/wave_reader.h"
#include "platform/data/data_reader.h"
#include "platform/storage/asset_folder.h"

#include <algorithm>
#include <limits>

namespace content {

namespace {

using platform::DataField;

// Bounds the layout's positions to -1000 to 1000 and also caps the larger lengths, such as wall
// boxes and panels.
constexpr float kFar = 1000.0f;
// These short names are for error messages; loadInfinityRun opens the files by the paths kept in
// other constants.
constexpr const char* kRunName = "run.json";
constexpr const char* kLayoutName = "layout.json";
constexpr const char* kWavesName = "waves.json";

// A new setting must be added to the allowOnly list as well as read below. The wave count gets a
// plain range here and is compared with the script in parseInfinityRun.
void readSettings(const DataField& r, RunSettings& s) {
    r.allowOnly(
        {"comment", "nameDungeon", "maxWave", "distanceBeetwenStopPoint", "timeWaitCreateNextEnemy", "scenery"});
    s.nameDungeon = r.nonEmptyStringAt("nameDungeon");
    s.maxWave = r.integerAt("maxWave", 1, 1000);
    s.distanceBeetwenStopPoint = readFloat(r, "distanceBeetwenStopPoint", 1.0f, 200.0f);
    s.timeWaitCreateNextEnemy = readFloat(r, "timeWaitCreateNextEnemy", 0.05f, 60.0f);
    const DataField scenery = r.child("scenery");
    scenery.allowOnly({"setting", "seed"});
    s.scenerySetting = scenery.nonEmptyStringAt("setting");
    // The seed may be left out and is then 0. Its range ends at the largest int, so the cast to
    // unsigned changes no value.
    s.scenerySeed = static_cast<std::uint32_t>(scenery.integerOr("seed", 0, 0, std::numeric_limits<int>::max()));
}

// Needs the finished script, because the number of waves, the names of the spawn arrays and their
// least lengths all come from it.
void readLayout(const DataField& r, const infinity::InfinityWaveScript& script, RunLayout& l) {
    r.allowOnly({"comment", "groundTop", "archerX", "stopPoint", "camera", "wall", "panels", "hud", "spawnPoints"});
    l.groundTop = readFloat(r, "groundTop", -kFar, kFar);
    l.archerX = readFloat(r, "archerX", -kFar, kFar);
    const DataField stop = r.child("stopPoint");
    stop.allowOnly({"centre", "size"});
    l.stopPoint = {readFloat(stop, "centre.x", -kFar, kFar), readFloat(stop, "centre.y", -kFar, kFar)};
    l.stopPointSize = readSize(stop, "size", 0.05f, 50.0f, 50.0f);
    // Equal positions are refused too. Checking the first wave is enough: a later start moves the
    // archer and the stop point by the same distance.
    if (l.stopPoint.x <= l.archerX) stop.child("centre.x").fail("must lie ahead of archerX");
    const DataField camera = r.child("camera");
    camera.allowOnly({"size", "aheadX", "y", "waves"});
    l.cameraSize = readFloat(camera, "size", 1.0f, 50.0f);
    l.cameraAheadX = readFloat(camera, "aheadX", -50.0f, 50.0f);
    l.cameraY = readFloat(camera, "y", -kFar, kFar);
    // Optional: without it waveCameras stays empty and the layout has just its one usual framing.
    if (const auto waves = camera.optionalChild("waves")) {
        waves->expectArray();
        for (std::size_t i = 0; i < waves->size(); ++i) {
            const DataField framing = waves->element(i);
            framing.allowOnly({"wave", "size", "aheadX", "y"});
            // Waves are numbered from 1 here, and the highest allowed is the script's last wave,
            // which may lie beyond maxWave.
            l.waveCameras.push_back({framing.integerAt("wave", 1, static_cast<int>(script.waves.size())),
                                     readFloat(framing, "size", 1.0f, 50.0f),
                                     readFloat(framing, "aheadX", -50.0f, 50.0f),
                                     readFloat(framing, "y", -kFar, kFar)});
        }
    }
    const DataField wall = r.child("wall");
    wall.allowOnly({"layer", "boxes"});
    l.wallLayer = wall.integerAt("layer", 0, 31);
    const DataField boxes = wall.child("boxes");
    boxes.expectArray();
    if (boxes.size() == 0) boxes.fail("the wall has at least one box");
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const DataField box = boxes.element(i);
        box.allowOnly({"centre", "size"});
        l.wall.push_back({{readFloat(box, "centre.x", -kFar, kFar), readFloat(box, "centre.y", -kFar, kFar)},
                          readSize(box, "size", 0.05f, kFar, kFar)});
    }
    const DataField panels = r.child("panels");
    panels.allowOnly({"left", "width", "offsetX"});
    l.panelLeft = readFloat(panels, "left", -kFar, kFar);
    l.panelWidth = readFloat(panels, "width", 1.0f, kFar);
    l.offsetX = readFloat(panels, "offsetX", 0.0f, kFar);
    const DataField hud = r.child("hud");
    hud.allowOnly({"margin", "top", "healthBar", "expBar", "expFill", "gap", "fillSpeed", "waveLabel", "waveLabelTop"});
    l.hud.margin = readFloat(hud, "margin", 0.0f, 200.0f);
    l.hud.top = readFloat(hud, "top", 0.0f, 600.0f);
    l.hud.healthBar = readSize(hud, "healthBar", 4.0f, 1200.0f, 200.0f);
    l.hud.expBar = readSize(hud, "expBar", 4.0f, 1200.0f, 200.0f);
    l.hud.expFill = hud.colorAt("expFill");
    l.hud.gap = readFloat(hud, "gap", 0.0f, 200.0f);
    l.hud.fillSpeed = readFloat(hud, "fillSpeed", 0.1f, 100.0f);
    l.hud.waveLabel = readSize(hud, "waveLabel", 4.0f, 1200.0f, 200.0f);
    l.hud.waveLabelTop = readFloat(hud, "waveLabelTop", 0.0f, 600.0f);

    // One array per sub-wave of the script, named as the run controller names them, each
    // with a point for every index its spawns use.
    const DataField points = r.child("spawnPoints");
    points.expectObject();
    std::vector<std::string> names;
    for (std::size_t w = 0; w < script.waves.size(); ++w) {
        const infinity::InfinityWave& wave = script.waves[w];
        // One entry per wave, even for a wave without sub-waves, keeps the outer index equal to
        // the script's. The reference stays good through the inner loop because spawnPoints does
        // not grow until the next wave.
        auto& arrays = l.spawnPoints.emplace_back();
        // Sub-waves count from 1 to match the names and messages, so the script's own array is
        // read at k - 1.
        for (int k = 1; k <= wave.subWaveCount(); ++k) {
            const std::string name = waveTransformName(static_cast<int>(w) + 1, k, wave.subWaveCount());
            names.push_back(name);
            if (!points.has(name))
                points.fail("has no " + name + " for sub-wave " + std::to_string(w + 1) + "." + std::to_string(k) +
                            " of " + kWavesName);
            const DataField list = points.child(name);
            arrays.push_back(readSpawnPoints(list));
            int needed = 0;
            for (const infinity::InfinitySpawn& s : wave.subWaves[static_cast<std::size_t>(k - 1)].spawns) {
                // Spawns name their point by an index from 0, so the array must be one longer than
                // the highest index: spawns at points 0, 3 and 1 need 4 points. A sub-wave without
                // spawns needs none.
                needed = std::max(needed, s.enemy.point + 1);
            }
            if (static_cast<int>(arrays.back().size()) < needed) {
                list.fail("has " + std::to_string(arrays.back().size()) + " spawn points, sub-wave " +
                          std::to_string(w + 1) + "." + std::to_string(k) + " in " + kWavesName + " needs " +
                          std::to_string(needed));
            }
        }
    }
    // The reverse check: an array that belongs to no sub-wave is an error, so a mistyped name or
    // one left behind after a wave was changed does not go unnoticed.
    for (const auto& [name, value] : points.members()) {
        if (std::find(names.begin(), names.end(), name) == names.end()) {
            value.fail("is not a sub-wave of " + std::string(kWavesName));
        }
    }
}

}  // namespace

// A wave with a single sub-wave leaves the sub-wave number out: wave 3 gives "wave3Transform", but
// its second sub-wave of two gives "wave32Transform". Splitting a wave in the script therefore
// renames its arrays in the layout.
std::string waveTransformName(int wave, int subWave, int subWaves) {
    if (subWaves == 1) return "wave" + std::to_string(wave) + "Transform";
    return "wave" + std::to_string(wave) + std::to_string(subWave) + "Transform";
}

// Works on a copy, so the layout keeps its relative points and a second call does not shift them
// twice. Only x moves. With the first stop point at 12 and a distance of 30, a point at x 4 in the
// third wave lands at 12 + 60 + 4 = 76.
std::vector<std::vector<std::vector<platform::Vec3>>> InfinityRunData::worldSpawnPoints() const {
    auto world = layout.spawnPoints;
    for (std::size_t w = 0; w < world.size(); ++w) {
        const float stopX = layout.stopPoint.x + settings.distanceBeetwenStopPoint * static_cast<float>(w);
        for (auto& array : world[w]) {
            for (platform::Vec3& p : array) p.x += stopX;
        }
    }
    return world;
}

// Stops at the first text that fails. The result carries data only if all three were accepted;
// otherwise it carries the error.
InfinityRunLoad parseInfinityRun(std::string_view runText, std::string_view layoutText, std::string_view wavesText) {
    InfinityRunLoad load;
    WaveFileLoad waves = parseInfinityWaves(wavesText, kWavesName);
    if (!waves.script) {
        load.error = waves.error;
        return load;
    }
    InfinityRunData data;
    // Moved in before the other texts are read, since both readers below look at the script
    // through `data`.
    data.script = std::move(*waves.script);
    load.error = platform::readDataText(runText, kRunName, [&](const DataField& root) {
        readSettings(root, data.settings);
        // A script longer than maxWave is accepted, and its extra waves still need their spawn
        // points in the layout.
        if (data.settings.maxWave > static_cast<int>(data.script.waves.size())) {
            root.child("maxWave").fail("is " + std::to_string(data.settings.maxWave) + " but " + kWavesName + " has " +
                                       std::to_string(data.script.waves.size()) + " waves");
        }
    });
    if (!load.error.empty()) return load;
    load.error = platform::readDataText(layoutText, kLayoutName,
                                        [&](const DataField& root) { readLayout(root, data.script, data.layout); });
    if (load.error.empty()) load.data = std::move(data);
    return load;
}

InfinityRunLoad loadInfinityRun() { return loadInfinityRun(platform::assetRoot()); }

InfinityRunLoad loadInfinityRun(const std::filesystem::path& assets) {
    InfinityRunLoad load;
    std::string run, layout, waves;
    // The first file that cannot be read ends the load, with the reason already written to
    // load.error.
    if (!platform::readDataFileText(assets / kInfinityRunFile, run, load.error)) return load;
    if (!platform::readDataFileText(assets / kInfinityLayoutFile, layout, load.error)) return load;
    if (!platform::readDataFileText(assets / kInfinityWavesFile, waves, load.error)) return load;
    return parseInfinityRun(run, layout, waves);
}

}  // namespace content
