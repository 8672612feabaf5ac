// The wardrobe's layout file: the shipped one reads, and numbers that leave no room for the
// screen's parts are refused by name.

#include "content/outfit/outfit_layout.h"
#include "platform/storage/asset_folder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace {

// Checks the wardrobe's layout reader from both sides: the shipped file must load, and copies of
// it with a few numbers changed must be refused. This helper parses the shipped file as plain
// JSON, past the reader, so that a test can patch it; a missing or empty file makes the parse
// throw. The patched text then goes to the reader as a string, with no file written.
nlohmann::json shipped() {
    std::ifstream in(platform::assetPath(content::kOutfitLayoutFile));
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str());
}

TEST(OutfitLayout, TheShippedFileReads) {
    const auto load = content::loadOutfitLayout(platform::assetPath(content::kOutfitLayoutFile));
    ASSERT_TRUE(load.layout) << load.error;
    EXPECT_FALSE(load.layout->rowColours.empty());
    EXPECT_FALSE(load.layout->itemColours.empty());
}

TEST(OutfitLayout, NumbersThatLeaveNoRoomAreRefusedByName) {
    struct Case {
        const char* what;
        // A merge patch goes into nested objects key by key but replaces an array whole, so the
        // empty rowColours wipes the shipped colours.
        nlohmann::json patch;  // merged into the shipped file
        const char* problem;
    };
    const Case cases[] = {
        {"no row fits under the tabs", {{"card", {{"x", 1140}, {"y", 500}}}, {"bodyTop", 420}},
         "bodyTop: leaves no room for one row on the card"},
        {"the figure's column takes the card", {{"previewWidth", 800}}, "previewWidth: leaves no room for the list"},
        {"a picture taller than its row", {{"itemCell", 200}}, "itemCell: is taller than a row"},
        {"the texts leave the figure no room", {{"bodyTop", 480}, {"titleHeight", 120}},
         "titleHeight: leaves no room for the figure"},
        {"no colour for the boxes", {{"rowColours", nlohmann::json::array()}}, "rowColours: needs at least one colour"},
        {"a misspelt key", {{"rowHieght", 10}}, "rowHieght"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Read anew for each case, so patches do not add up.
        nlohmann::json file = shipped();
        file.merge_patch(c.patch);
        const auto load = content::parseOutfitLayout(file.dump(), "wardrobe.json");
        EXPECT_FALSE(load.layout);
        EXPECT_NE(load.error.find(c.problem), std::string::npos) << load.error;
        // The message has to begin with the name passed in.
        EXPECT_EQ(load.error.rfind("wardrobe.json", 0), 0u) << load.error;
    }
}

}  // namespace
