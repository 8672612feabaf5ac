// The run's three files are read with every value checked, and a run that could not be
// played to its end is refused naming the file and the field: a sub-wave without its spawn
// points or short of them, a last wave the script does not have, a tag outside the infinity
// vocabulary, a boss wave whose boss does not come alone.

#include "content/infinity/run_data.h"
#include "platform/storage/asset_folder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <sstream>

namespace {

using nlohmann::json;

// Reads a shipped file into a json tree that a test can alter in memory; nothing is written back
// to disk. The whole stream is gathered as text first. If the file cannot be opened the text stays
// empty, and json::parse throws on it, so the test fails there and not later with a puzzling
// error.
json shippedFile(const char* relative) {
    std::ifstream in(platform::assetPath(relative));
    std::ostringstream text;
    text << in.rdbuf();
    return json::parse(text.str());
}

// Works from a table: each case damages one thing in otherwise shipped data and expects one exact
// message. Several messages carry numbers taken from the shipped files, such as 20 waves or the 10
// spawn points of sub-wave 13.1, so a change to that content can call for a change here too.
TEST(RunDataTest, ABadRunIsRefusedNamingTheFileAndTheField) {
    struct Case {
        const char* what;
        // Edits the three trees in place. A lambda names only the parameters it touches, which
        // shows at once which file a case damages.
        std::function<void(json& run, json& layout, json& waves)> spoil;
        // Compared as a whole, so a reworded message fails its case. Indexes in the paths count
        // from 0 while waves count from 1: waves[3] is wave 4, and waves[4].subWaves[3] is the
        // fourth sub-wave of wave 5.
        const char* error;
    };
    const Case cases[] = {
        {"a run without a name", [](json& r, json&, json&) { r.erase("nameDungeon"); },
         "run.json: nameDungeon: missing"},
        {"more waves than the script", [](json& r, json&, json&) { r["maxWave"] = 21; },
         "run.json: maxWave: is 21 but waves.json has 20 waves"},
        {"no wait between spawns", [](json& r, json&, json&) { r["timeWaitCreateNextEnemy"] = 0; },
         "run.json: timeWaitCreateNextEnemy: must be between 0.05 and 60"},
        {"a misspelt key", [](json& r, json&, json&) { r["distanceBetweenStopPoint"] = 60; },
         "run.json: distanceBetweenStopPoint: unknown field"},
        {"a sub-wave without its spawn points",
         [](json&, json& l, json&) { l["spawnPoints"].erase("wave112Transform"); },
         "layout.json: spawnPoints: has no wave112Transform for sub-wave 11.2 of waves.json"},
        {"a sub-wave short of spawn points",
         [](json&, json& l, json&) { l["spawnPoints"]["wave13Transform"].erase(9); },
         "layout.json: spawnPoints.wave13Transform: has 9 spawn points, sub-wave 13.1 in waves.json needs 10"},
        {"spawn points of a sub-wave that does not exist",
         [](json&, json& l, json&) { l["spawnPoints"]["wave205Transform"] = json::array(); },
         "layout.json: spawnPoints.wave205Transform: is not a sub-wave of waves.json"},
        {"a spawn point without its height",
         [](json&, json& l, json&) { l["spawnPoints"]["wave1Transform"][2].erase("y"); },
         "layout.json: spawnPoints.wave1Transform[2].y: missing"},
        {"a first stop point behind the archer", [](json&, json& l, json&) { l["stopPoint"]["centre"]["x"] = -20; },
         "layout.json: stopPoint.centre.x: must lie ahead of archerX"},
        {"a wall without boxes", [](json&, json& l, json&) { l["wall"]["boxes"] = json::array(); },
         "layout.json: wall.boxes: the wall has at least one box"},
        {"a wall on no layer there is", [](json&, json& l, json&) { l["wall"]["layer"] = 32; },
         "layout.json: wall.layer: must be between 0 and 31"},
        {"a campaign tag",
         [](json&, json&, json& w) { w["waves"][1]["subWaves"][0]["spawns"][3]["tag"] = "SwordCampaignGround"; },
         "waves.json: waves[1].subWaves[0].spawns[3].tag: \"SwordCampaignGround\" is not an infinity enemy pool tag"},
        {"a wave out of its place", [](json&, json&, json& w) { w["waves"][3]["wave"] = 5; },
         "waves.json: waves[3].wave: must be 4, its place in the list"},
        {"an empty sub-wave", [](json&, json&, json& w) { w["waves"][0]["subWaves"][0]["spawns"] = json::array(); },
         "waves.json: waves[0].subWaves[0].spawns: a sub-wave sends at least one enemy"},
        {"five sub-waves",
         [](json&, json&, json& w) { w["waves"][4]["subWaves"].push_back(w["waves"][4]["subWaves"][0]); },
         "waves.json: waves[4].subWaves: a wave has 1 to 4 sub-waves"},
        {"a boss with company",
         [](json&, json&, json& w) {
             // The added spawn is copied from the same wave's first sub-wave, so the entry itself
             // is a valid one and only its place beside the boss is wrong.
             w["waves"][4]["subWaves"][3]["spawns"].push_back(w["waves"][4]["subWaves"][0]["spawns"][0]);
         },
         "waves.json: waves[4].subWaves[3].spawns: the boss comes alone in the last sub-wave"},
        {"a boss panel the screens do not have", [](json&, json&, json& w) { w["waves"][9]["boss"] = "Dragon"; },
         "waves.json: waves[9].boss: \"Dragon\" is not one of Viking, SecretMask, GodFather15, GodFather20"},
        {"a pair with nothing before it",
         [](json&, json&, json& w) { w["waves"][0]["subWaves"][0]["spawns"][0]["withPrevious"] = true; },
         "waves.json: waves[0].subWaves[0].spawns[0].withPrevious: the first spawn of a sub-wave has none before it"},
        {"a level of its own out of range",
         [](json&, json&, json& w) { w["waves"][19]["subWaves"][1]["spawns"][3]["level"] = 0; },
         "waves.json: waves[19].subWaves[1].spawns[3].level: must be between 1 and 100"},
    };
    for (const Case& c : cases) {
        // All three files are read anew for each case, because spoil changes them in place; shared
        // trees would carry the damage of one case into the next and the wrong error could come
        // up.
        json run = shippedFile(content::kInfinityRunFile);
        json layout = shippedFile(content::kInfinityLayoutFile);
        json waves = shippedFile(content::kInfinityWavesFile);
        c.spoil(run, layout, waves);
        // The parser takes text, so the altered trees are turned back into strings before the
        // call.
        const content::InfinityRunLoad load = content::parseInfinityRun(run.dump(), layout.dump(), waves.dump());
        // EXPECT, not ASSERT, lets the remaining cases run after one fails, and the label tells
        // which one it was.
        EXPECT_FALSE(load.data) << c.what;
        EXPECT_EQ(load.error, c.error) << c.what;
    }
}

// The counterpart of the table above: the same files, undamaged, must load.
TEST(RunDataTest, TheShippedRunLoadsWithItsTuning) {
    const content::InfinityRunLoad load = content::loadInfinityRun();
    // Must stop the test on failure, since the lines below reach through load.data.
    ASSERT_TRUE(load.data) << load.error;
    EXPECT_FALSE(load.data->settings.nameDungeon.empty());
    EXPECT_EQ(load.data->settings.scenerySetting, "forest");
    EXPECT_GT(load.data->settings.timeWaitCreateNextEnemy, 0.0f);
    EXPECT_EQ(load.data->layout.wall.size(), 2u);
}

}  // namespace
