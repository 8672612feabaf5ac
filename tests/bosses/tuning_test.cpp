// The bosses' designer files: the shipped ones load, and a spoilt one is refused naming the
// file and the field at fault.

#include "content/bosses/viking_and_mask_tuning.h"
#include "storage/temp_folder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace bosstest {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Loads the Viking and mask boss tuning from the source tree's own asset folders, first as shipped
// and then with one field spoilt per case. A spoilt case copies the enemies folder to a temporary
// place, edits one parsed JSON file there and writes it back, so the shipped files are only read.
// The combat folder is passed as shipped both times.
fs::path shipped(const char* folder) { return fs::path(BOWFALL_SOURCE_DIR) / "assets" / folder; }

// A missing or empty file makes the parser throw, so the calling test fails here instead of going
// on with an empty value.
json readJson(const fs::path& file) {
    std::ifstream in(file);
    return json::parse(in);
}

TEST(BossTuning, TheShippedFilesLoad) {
    auto loaded = content::loadVikingAndMaskTuning(shipped("enemies").string(), shipped("combat").string());
    // Stops the test on failure, because the lines below dereference the value; the loader's own
    // message is printed.
    ASSERT_TRUE(loaded.value.has_value()) << loaded.error;
    const content::VikingTuning& viking = loaded.value->viking;
    EXPECT_EQ(viking.figure, "viking");
    EXPECT_EQ(viking.shieldOutline.size(), 6u);
    EXPECT_GT(viking.countAttack, 0);
    const content::MaskTuning& mask = loaded.value->mask;
    EXPECT_EQ(mask.figure, "mask_boss");
    EXPECT_FLOAT_EQ(mask.dropBowPercent, 70.0f);
    EXPECT_FALSE(mask.mover.baka) << "a stopped masked boss must not slide on";
}

TEST(BossTuning, ASpoiltFileIsRefusedByFileAndField) {
    struct Spoiling {
        const char* file;
        std::function<void(json&)> spoil;
        std::string error;  // after "<folder>/<file>: "
    };
    // Each case breaks one rule in an otherwise shipped file. Entries ending in a colon check only
    // the field's name, the longer ones also the rule. Setting maxRandom equal to minRandom tests
    // the boundary itself: equal is already refused.
    const Spoiling cases[] = {
        {"viking_boss.json", [](json& j) { j["shield"]["layer"] = 9; },
         "shield.layer: 9 is a layer of enemies/battlefield.json"},
        {"viking_boss.json", [](json& j) { j["shield"]["outline"] = json::array({{0, 0}, {1, 1}}); },
         "shield.outline: must have 3 to 8 points (one convex outline)"},
        {"viking_boss.json", [](json& j) { j["shield"]["countAttack"] = 0; }, "shield.countAttack:"},
        {"viking_boss.json", [](json& j) { j["figure"] = ""; }, "figure:"},
        {"viking_boss.json", [](json& j) { j["timing"].erase("timeSmileSet"); }, "timing.timeSmileSet:"},
        {"viking_boss.json", [](json& j) { j["mover"]["baka"] = "no"; }, "mover.baka:"},
        {"mask_boss.json", [](json& j) { j["tilt"]["maxRandom"] = j["tilt"]["minRandom"]; },
         "tilt.maxRandom: must be above tilt.minRandom"},
        {"mask_boss.json", [](json& j) { j["release"]["end"] = j["release"]["from"]; },
         "release.end: must differ from release.from (it gives the direction of the shot)"},
        {"mask_boss.json", [](json& j) { j["timing"]["timeWaitInstantiateArrowSet"] = 5.0; },
         "timing.timeWaitInstantiateArrowSet: must be shorter than timing.timeWaitAttackSet"},
        {"mask_boss.json", [](json& j) { j["stats"]["dropBowPercent"] = 120; }, "stats.dropBowPercent:"},
        {"mask_boss.json", [](json& j) { j.erase("groundProbe"); }, "groundProbe"},
    };
    for (const Spoiling& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " / " + c.error);
        // A fresh folder for each case keeps one spoiling from leaking into the next.
        storage_test::TempFolder temp;
        const fs::path folder = temp.path() / "enemies";
        fs::copy(shipped("enemies"), folder, fs::copy_options::recursive);
        json j = readJson(folder / c.file);
        c.spoil(j);
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the loader opens the file.
        std::ofstream(folder / c.file) << j.dump(2);
        auto loaded = content::loadVikingAndMaskTuning(folder.string(), shipped("combat").string());
        EXPECT_FALSE(loaded.value.has_value());
        const std::string prefix = (folder / c.file).string() + ": ";
        // Searching backwards from position 0 can only match at the very start, so 0 means the
        // message begins with the full path.
        EXPECT_EQ(loaded.error.rfind(prefix, 0), 0u) << loaded.error;
        EXPECT_NE(loaded.error.find(c.error), std::string::npos) << loaded.error;
    }
}

}  // namespace
}  // namespace bosstest
