/*
 * Reads a level's JSON into a LevelLayout, checking each value as it goes, and gives out a layout
 * only when the whole file passed. loadLevelLayout fetches the text, and parseLevelLayout runs
 * readLayout over it: the plain fields first, then the waves' spawn points, then the scenery. The
 * order matters, since the waves are checked against maxWave and placed props against the chosen
 * setting. A fault in the level file ends the reading and becomes the error text through
 * readDataText; a fault in a setting's own file leaves by the BadSetting exception instead.
 */
#include "content/campaign/level_layout.h"

#include "campaign/enemy_campaign_manager.h"
#include "campaign/enemy_level.h"
#include "combat/pool_tags.h"
#include "content/campaign/scenery_settings.h"
#include "content/campaign/wave_table.h"
#include "content/data/layout_fields.h"
#include "content/waves/wave_reader.h"
#include "platform/data/data_reader.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace content {

namespace {

using platform::DataField;

constexpr float kFar = 1000.0f;  // no level reaches further from the origin
constexpr float kFieldAspect = 16.0f / 9.0f;  // the camera's field; screens of other shapes see more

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

// The spawn points of each stop point's wave ("waves"), one list per stop point (an empty
// one where the wave sends nobody). What the waves send is the wave table's, in one place: a
// level file that still names its enemies is refused rather than half read.
void readWaves(const DataField& r, LevelLayout& l) {
    for (const char* key : {"spawns", "enemyLevel"}) {
        if (r.has(key)) r.child(key).fail(std::string("is the wave table's (") + kWaveTableFileName + "), not the level file's");
    }
    const DataField waves = r.child("waves");
    waves.expectArray();
    // l.maxWave must have been read by now. Demanding exactly one entry per wave keeps list index
    // and stop point in step: with maxWave 3, two entries are refused rather than leaving the last
    // stop point without a list.
    if (waves.size() != static_cast<std::size_t>(l.maxWave)) {
        waves.fail("lists " + std::to_string(waves.size()) + " waves, maxWave is " + std::to_string(l.maxWave));
    }
    for (std::size_t w = 0; w < waves.size(); ++w) l.waves.push_back(readSpawnPoints(waves.element(w)));
}

// A level that names a setting whose own file is bad: refused with that file's fault.
struct BadSetting {
    // Goes into the load's error as it stands, without the level's file name or field, because the
    // fault is not in the level file.
    std::string error;
};

// Props the level places itself, of a kind its setting has; the scale of each is the kind's
// middle size, varied along the list.
void readPlacedProps(const DataField& block, std::string_view key, PropKind kind, SceneryLayout& s) {
    if (!block.has(key)) return;
    // The kinds on offer come from s.look, so the setting must be in place before any props are
    // read.
    const PropLook* look = s.look.prop(kind);
    if (!look) {
        block.child(key).fail("the setting \"" + s.look.name + "\" has no " +
                              std::string(kPropKindNames[static_cast<std::size_t>(kind)]) + " props");
    }
    // Trees and rocks share one list, so it is made only by the first of them. An empty "trees"
    // list still creates it, which keeps "places none" apart from "says nothing".
    if (!s.props) s.props.emplace();
    // The sine keeps sizes within the kind's limits and gives the same ones at each load. For a
    // kind from 0.8 to 1.2 the middle is 1.0 and the spread 0.2, so the first three props get
    // about 1.0, 1.17 and 0.83. The count starts again for each kind.
    const float middle = (look->smallest + look->largest) * 0.5f;
    const float spread = (look->largest - look->smallest) * 0.5f;
    int i = 0;
    for (const float x : positions(block, key)) {
        s.props->push_back({kind, x, middle + spread * std::sin(static_cast<float>(i++) * 2.1f), false});
    }
}

void readScenery(const DataField& r, const ScenerySettings& settings, SceneryLayout& s) {
    const DataField block = r.child("scenery");
    // A misspelt key is refused here instead of being ignored without a word.
    block.allowOnly({"setting", "seed", "screens", "trees", "rocks", "clouds"});
    const std::string name = block.stringOr("setting", kDefaultScenerySetting);
    const SceneryLook* look = settings.find(name);
    if (!look) {
        const std::string problem = settings.problem(name);
        // A bad setting file is reported as itself, once, whichever level names it.
        if (settings.refused(name)) throw BadSetting{problem};
        // The fault is pinned to the "setting" field when the level has one; otherwise the default
        // name was used and only the block can be pointed at.
        if (block.has("setting")) block.child("setting").fail(problem);
        block.fail(problem);
    }
    // Replaces the whole of s, so it must come before the screens, props and clouds, which are
    // laid over it. The seed is 0 when left out, and its upper limit fits the unsigned type.
    s = namedScenery(*look, static_cast<std::uint32_t>(block.integerOr("seed", 0, 0, std::numeric_limits<int>::max())));
    if (block.has("screens")) {
        // The two ranges meet at 16:9, so the widest screen can never be narrower than the tallest
        // one and the camera's own field is always included.
        s.widestScreen = readFloat(block, "screens.widest", kFieldAspect, 4.0f);
        s.tallestScreen = readFloat(block, "screens.tallest", 1.0f, kFieldAspect);
    }
    readPlacedProps(block, "trees", PropKind::Tree, s);
    readPlacedProps(block, "rocks", PropKind::Rock, s);
    if (block.has("clouds")) {
        const DataField clouds = block.child("clouds");
        clouds.expectArray();
        // Made even for an empty list, so a level that asks for no clouds differs from one that
        // does not mention them.
        s.clouds.emplace();
        for (std::size_t i = 0; i < clouds.size(); ++i) {
            const DataField cloud = clouds.element(i);
            s.clouds->push_back(
                {readFloat(cloud, "x", -kFar, kFar), readFloat(cloud, "y", -kFar, kFar), readFloat(cloud, "size", 0.1f, 10.0f)});
        }
    }
}

void readLayout(const DataField& r, const std::vector<std::string>& knownMusic, const ScenerySettings& settings,
                LevelLayout& l) {
    l.id = r.integerAt("id", 0, campaign::kCampaignLevels - 1);
    l.musicName = r.stringAt("musicName");
    if (l.musicName.empty()) r.child("musicName").fail("must name a piece of music");
    // An empty list of known music means the caller has none to compare with, and any non-empty
    // name passes.
    if (!knownMusic.empty() && std::find(knownMusic.begin(), knownMusic.end(), l.musicName) == knownMusic.end()) {
        r.child("musicName").fail("\"" + l.musicName + "\" is not music of the sound bank");
    }
    l.timeWaitCreateEnemy = readFloat(r, "timeWaitCreateEnemy", 0.05f, 60.0f);
    l.groundTop = readFloat(r, "groundTop", -kFar, kFar);
    l.archerX = readFloat(r, "archerX", -kFar, kFar);
    l.stopPoint = {readFloat(r, "stopPoint.centre.x", -kFar, kFar), readFloat(r, "stopPoint.centre.y", -kFar, kFar)};
    l.stopPointSize = {readFloat(r, "stopPoint.size.x", 0.05f, 50.0f), readFloat(r, "stopPoint.size.y", 0.05f, 50.0f)};
    l.DistanceStopPoint = readFloat(r, "DistanceStopPoint", 0.5f, kFar);
    l.cameraSize = readFloat(r, "camera.size", 1.0f, 50.0f);
    l.cameraAheadX = readFloat(r, "camera.aheadX", -50.0f, 50.0f);
    l.cameraY = readFloat(r, "camera.y", -kFar, kFar);
    l.maxWave = r.integerAt("maxWave", 1, campaign::kMaxWaves);
    // Needs both positions read. Equal values are refused too: with archerX at 2, a stop point
    // centred at 2 fails.
    if (l.stopPoint.x <= l.archerX) r.child("stopPoint.centre.x").fail("must lie ahead of archerX");
    readWaves(r, l);
    readScenery(r, settings, l.scenery);
}

}  // namespace

// Copies the look into the layout, so the result does not depend on the settings it came from.
// parseLevelLayout relies on this, as its own settings may end with the call. The screen limits
// start as the look's and may be replaced by the level's.
SceneryLayout namedScenery(const SceneryLook& look, std::uint32_t seed) {
    SceneryLayout s;
    s.look = look;
    s.seed = seed;
    s.widestScreen = look.widestScreen;
    s.tallestScreen = look.tallestScreen;
    return s;
}

LevelLayoutLoad parseLevelLayout(std::string_view jsonText, std::string_view fileName,
                                 const std::vector<std::string>& knownMusic, const ScenerySettings* settings) {
    LevelLayoutLoad load;
    LevelLayout l;
    std::optional<ScenerySettings> shipped;
    // The shipped settings are read only when the caller gave none; the optional outside the
    // condition keeps them alive while the pointer is in use.
    if (!settings) settings = &shipped.emplace(ScenerySettings::shipped());
    try {
        load.error = platform::readDataText(jsonText, fileName,
                                            [&](const DataField& root) { readLayout(root, knownMusic, *settings, l); });
    } catch (const BadSetting& bad) {
        load.error = bad.error;
    }
    // A failed read may have left l half filled, so it is moved out only when there is no error;
    // otherwise the caller gets the error and no layout.
    if (load.error.empty()) load.layout = std::move(l);
    return load;
}

LevelLayoutLoad loadLevelLayout(const std::filesystem::path& file, const std::vector<std::string>& knownMusic,
                                const ScenerySettings* settings) {
    LevelLayoutLoad load;
    std::string text;
    // On failure the reader has put its message straight into load.error, and the layout stays
    // empty.
    if (!platform::readDataFileText(file, text, load.error)) return load;
    // Only the file's name is passed on, so messages do not carry the folder.
    return parseLevelLayout(text, file.filename().string(), knownMusic, settings);
}

}  // namespace content
