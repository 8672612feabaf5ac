// The menu's layout file: the shipped one reads, and a bad one is refused naming the field.

#include "content/menu/menu_layout.h"
#include "content/campaign/level_layout.h"
#include "content/campaign/level_scene.h"
#include "platform/storage/asset_folder.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

namespace {

using nlohmann::json;

json shipped() {
    std::ifstream in(platform::assetRoot() / content::kMenuLayoutFile);
    std::stringstream text;
    text << in.rdbuf();
    return json::parse(text.str());
}

// The archer preview stands on level 1's road, inside the 16:9 view of the menu's camera.
TEST(MenuLayout, TheShippedLayoutReadsWithThePreviewsSpotOnTheRoadInView) {
    const auto load = content::loadMenuLayout(platform::assetRoot() / content::kMenuLayoutFile);
    ASSERT_TRUE(load.layout) << load.error;
    const content::MenuLayout& m = *load.layout;
    const auto road = content::loadLevelLayout(platform::assetPath(content::kLevel1LayoutFile));
    ASSERT_TRUE(road.layout) << road.error;
    EXPECT_FLOAT_EQ(m.archerPreviewFeet.y, road.layout->groundTop);
    const float halfWidth = m.cameraSize * 16.0f / 9.0f;
    EXPECT_GT(m.archerPreviewFeet.x, m.camera.x - halfWidth);
    EXPECT_LT(m.archerPreviewFeet.x, m.camera.x);
    EXPECT_LT(m.archerPreviewFeet.y + m.archerPreviewHeight, m.camera.y + m.cameraSize);
}

TEST(MenuLayout, ABadLayoutIsRefusedNamingTheField) {
    struct Case {
        const char* what;
        std::function<void(json&)> breakIt;
        const char* error;
    };
    const Case cases[] = {
        {"a misspelt key", [](json& j) { j["play"]["botom"] = 3; }, "menu.json: play.botom: "},
        {"a badge too small to see", [](json& j) { j["badge"]["size"] = 2; }, "menu.json: badge.size: "},
        {"no version to show", [](json& j) { j["info"]["version"] = ""; }, "menu.json: info.version: "},
        {"the preview without feet", [](json& j) { j["archerPreview"].erase("feet"); },
         "menu.json: archerPreview.feet"},
    };
    for (const Case& c : cases) {
        json j = shipped();
        c.breakIt(j);
        const auto load = content::parseMenuLayout(j.dump(), "menu.json");
        EXPECT_FALSE(load.layout) << c.what;
        EXPECT_EQ(load.error.rfind(c.error, 0), 0u) << c.what << ": " << load.error;
    }
}

}  // namespace
