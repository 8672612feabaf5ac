// The map's layout file: the regions must cover every level of the campaign, and the road must
// end on the map.

#include "content/level_map/level_map_layout.h"
#include "platform/storage/asset_folder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace {

// Reads the file again on each call, so a test may change its copy without touching another's. The
// parser throws on empty text, so a file that cannot be read ends the test.
nlohmann::json shipped() {
    std::ifstream in(platform::assetPath(content::kLevelMapLayoutFile));
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str());
}

TEST(LevelMapLayout, TheShippedLayoutPlacesEveryLevelOnTheMapInItsRegion) {
    const auto load = content::parseLevelMapLayout(shipped().dump(), "level_map.json", 25);
    ASSERT_TRUE(load.layout) << load.error;
    const content::LevelMapLayout& l = *load.layout;
    // Starting from 0 also requires level 1 to stand right of the map's left edge. After that each
    // level must lie further right than the one before.
    float previous = 0.0f;
    for (int level = 1; level <= 25; ++level) {
        const platform::Vec2 at = l.levelPosition(level);
        EXPECT_GT(at.x, previous);
        // The position is the button's centre, so half its size is taken off below and added above
        // to keep the whole button on the map.
        EXPECT_GT(at.y - l.levelButton * 0.5f, 0.0f) << level;
        EXPECT_LT(at.y + l.levelButton * 0.5f, l.map.y) << level;
        previous = at.x;
    }
    // Regions follow one another without gaps. One that starts at level 6 and has 5 levels ends at
    // 6 + 5 - 1 = 10, and the next starts at 11.
    int first = 1;
    for (std::size_t i = 0; i < l.regions.size(); ++i) {
        const int last = first + l.regions[i].levels - 1;
        EXPECT_LT(l.regionStart(i), l.levelPosition(first).x) << l.regions[i].name;
        EXPECT_GT(l.regionEnd(i), l.levelPosition(last).x) << l.regions[i].name;
        first = last + 1;
    }
}

// Each case spoils one field of a fresh copy, so the faults never add up. Cutting the fifth region
// to 4 levels leaves 24 of 25. The message is searched for the expected part, not compared whole.
TEST(LevelMapLayout, RefusesRegionsThatMissLevelsAndARoadPastTheMap) {
    struct Case {
        const char* what;
        void (*breakIt)(nlohmann::json&);
        const char* problem;
    };
    const Case cases[] = {
        {"a region short", [](nlohmann::json& j) { j["regions"][4]["levels"] = 4; },
         "regions: the regions cover 24 levels, the campaign has 25"},
        {"a road longer than the map", [](nlohmann::json& j) { j["levelSpacing"] = 400; },
         "map: the last level lies past the map's end"},
        {"an unknown region kind", [](nlohmann::json& j) { j["regions"][0]["kind"] = "swamp"; }, "regions[0].kind"},
    };
    for (const Case& c : cases) {
        nlohmann::json j = shipped();
        c.breakIt(j);
        const auto load = content::parseLevelMapLayout(j.dump(), "level_map.json", 25);
        EXPECT_FALSE(load.layout) << c.what;
        EXPECT_NE(load.error.find(c.problem), std::string::npos) << c.what << ": " << load.error;
    }
}

}  // namespace
