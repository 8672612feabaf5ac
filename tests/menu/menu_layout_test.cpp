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

// The infinity run's button sits beside the archer preview, not over his legs: on the
// 16:9 and wider screens, where the canvas is 720 units tall and the preview stands at the
// same distance left of the middle, the button stays clear of the box his legs fill (up to
// half his height, a fifth of it either side of his feet).
TEST(MenuLayout, TheRunsButtonStandsClearOfTheArcherPreviewsLegs) {
    const auto load = content::loadMenuLayout(platform::assetRoot() / content::kMenuLayoutFile);
    ASSERT_TRUE(load.layout) << load.error;
    const content::MenuLayout& m = *load.layout;
    const float unitsPerWorld = 720.0f / (2.0f * m.cameraSize);
    // In canvas units from the bottom middle of the screen.
    const float feetX = (m.archerPreviewFeet.x - m.camera.x) * unitsPerWorld;
    const float feetY = (m.archerPreviewFeet.y - m.camera.y) * unitsPerWorld + 360.0f;
    const float height = m.archerPreviewHeight * unitsPerWorld;
    const float legsLeft = feetX - 0.2f * height, legsRight = feetX + 0.2f * height;
    const float legsBottom = feetY, legsTop = feetY + 0.5f * height;
    const float left = m.dungeonX - m.dungeon.size.x * 0.5f, right = m.dungeonX + m.dungeon.size.x * 0.5f;
    const float bottom = m.dungeon.distance, top = m.dungeon.distance + m.dungeon.size.y;
    const bool apart = right <= legsLeft || left >= legsRight || top <= legsBottom || bottom >= legsTop;
    EXPECT_TRUE(apart) << "button " << left << ".." << right << " x " << bottom << ".." << top << ", legs " << legsLeft
                       << ".." << legsRight << " x " << legsBottom << ".." << legsTop;
    // And it does not run into the play button beside it.
    EXPECT_LE(right, m.playX - m.play.size.x * 0.5f);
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
