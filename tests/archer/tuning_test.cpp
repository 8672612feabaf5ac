// The archer's tuning file: the shipped one loads; a bad one names the file and the field.

#include "content/archer/campaign_archer_tuning.h"
#include "platform/storage/asset_folder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace archertest {
namespace {

// Feeds the tuning parser the shipped JSON with one value spoilt or removed, and checks what comes
// back; the file as it stands must load. A bad file gives a result without a value and with an
// error text, not an exception. The helper returns the whole shipped file as text, which the
// bad-file test parses afresh and alters.
std::string shippedText() {
    std::ifstream in(platform::assetPath("archer/campaign_archer.json"));
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ArcherTuning, TheShippedFileLoads) {
    auto loaded = content::loadCampaignArcherTuning();
    ASSERT_TRUE(loaded.value) << loaded.error;
    EXPECT_GT(loaded.value->dotCount, 0);
    EXPECT_LT(loaded.value->drag.minShotDrag, loaded.value->drag.maxShotDrag);
}

TEST(ArcherTuning, ABadFileNamesTheField) {
    struct Case {
        const char* path;  // JSON pointer
        // Some values have the wrong type, such as a word for a number; others have the right type
        // and are out of range, such as a count of -1.
        nlohmann::json value;
        const char* field;
    } cases[] = {
        {"/controller/attackPower", "strong", "controller.attackPower"},
        {"/drag/maxShotDrag", 2, "drag.maxShotDrag"},
        {"/dots/count", -1, "dots.count"},
        {"/dots/color", "white", "dots.color"},
        {"/dots/showFall", 1, "dots.showFall"},
        {"/layers/legs", 13, "layers.legs"},
        {"/zones/head/width", 0, "zones.head.width"},
        {"/figure/name", "", "figure.name"},
        {"/huntSpace/behind", 601, "huntSpace.behind"},
        {"/hitParticle/spread", 400, "hitParticle.spread"},
        {"/arrow/mass", 0, "arrow.mass"},
        {"/arrow/trail/lifetimeMax", 0.1, "arrow.trail.lifetimeMax"},
        {"/arrow/trail/speedMax", 0.05, "arrow.trail.speedMax"},
        {"/arrow/trail/colours/ice/to", "#5fb8e", "arrow.trail.colours.ice.to"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // A fresh copy for each row keeps the earlier rows' bad values out, so the error can only
        // come from this field.
        auto json = nlohmann::json::parse(shippedText());
        json[nlohmann::json::json_pointer(c.path)] = c.value;
        auto result = content::parseCampaignArcherTuning(json.dump(), "campaign_archer.json");
        EXPECT_FALSE(result.value);
        EXPECT_NE(result.error.find(std::string("campaign_archer.json: ") + c.field), std::string::npos) << result.error;
    }
    auto json = nlohmann::json::parse(shippedText());
    // A field that is absent is reported differently from one with a bad value.
    json["stat"].erase("baseHealth");
    auto missing = content::parseCampaignArcherTuning(json.dump(), "campaign_archer.json");
    EXPECT_NE(missing.error.find("stat.baseHealth: missing"), std::string::npos) << missing.error;
    EXPECT_FALSE(content::parseCampaignArcherTuning("{ not json", "campaign_archer.json").value);
}

}  // namespace
}  // namespace archertest
