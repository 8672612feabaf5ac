// The advertising settings files: the shipped ones load, and a bad one is rejected
// with a message that names the file and the field at fault.

#include "ads/ad_settings_loader.h"
#include "platform/ads/simulated_ad_settings_loader.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <set>
#include <string>

namespace {

// The source directory comes in as a macro, so the shipped files are found whatever directory the
// tests are run from.
const std::string kSourceDir = BOWFALL_SOURCE_DIR;

// A valid settings file to break one field of at a time.
nlohmann::json validAdSettings() {
    // Each call parses a new document, so what one case breaks does not carry over into the next.
    return nlohmann::json::parse(R"({
        "bannerUnitId": "b", "interstitialUnitId": "i",
        "rewardedUnitIds": {"rewardTreasure": "r1", "rewardGoldDaily": "r2", "rewardGemDaily": "r3",
                            "rewardx2Spin": "r4", "rewardSpinAgain": "r5", "Rewardx2FinishInfinity": "r6",
                            "RewardReborn": "r7", "Rewardx2FinishCampaign": "r8", "RewardChangeSkill": "r9"},
        "timeCheckLoadAdsSet": 30})");
}

// A set drops duplicates: two plain units and nine rewarded ones make 11, and one identifier
// pasted into two fields would leave 10.
TEST(AdSettingsLoader, ShippedFileHoldsElevenDistinctUnitsAndTheCheckPeriod) {
    const ads::AdSettingsLoad loaded = ads::loadAdSettings(kSourceDir + "/assets/ads/ads.json");
    ASSERT_TRUE(loaded.settings) << loaded.error;
    const ads::AdSettings& s = *loaded.settings;
    const ads::RewardedUnitIds& r = s.rewarded;
    const std::set<std::string> units = {s.bannerUnitId,        s.interstitialUnitId,   r.rewardTreasure,
                                         r.rewardGoldDaily,     r.rewardGemDaily,       r.rewardx2Spin,
                                         r.rewardSpinAgain,     r.Rewardx2FinishInfinity, r.RewardReborn,
                                         r.Rewardx2FinishCampaign, r.RewardChangeSkill};
    EXPECT_EQ(units.size(), 11u);
    // Checks just that the period is positive, so the shipped value can be tuned without touching
    // this test.
    EXPECT_GT(s.timeCheckLoadAdsSet, 0.0f);
}

// The document goes through dump() and back, so the parser works on text as it would from a file.
// "r1" and "r9" are the first and last of the nine rewarded entries. 30 is exact as a float, which
// makes plain equality sound here.
TEST(AdSettingsLoader, ReadsEveryField) {
    const ads::AdSettingsLoad loaded = ads::parseAdSettings(validAdSettings().dump(), "ads.json");
    ASSERT_TRUE(loaded.settings) << loaded.error;
    EXPECT_EQ(loaded.settings->bannerUnitId, "b");
    EXPECT_EQ(loaded.settings->interstitialUnitId, "i");
    EXPECT_EQ(loaded.settings->rewarded.rewardTreasure, "r1");
    EXPECT_EQ(loaded.settings->rewarded.RewardChangeSkill, "r9");
    EXPECT_EQ(loaded.settings->timeCheckLoadAdsSet, 30.0f);
}

// Each case makes one change to a valid document, so the message can have just one cause. Both
// misspelt cases add a key and leave the right ones in place; otherwise a "missing" message could
// hide the "unknown field" one.
TEST(AdSettingsLoader, RejectsABadFileNamingTheField) {
    struct Case {
        const char* what;
        // A plain function pointer is enough, because the lambdas in the table capture nothing.
        void (*breakIt)(nlohmann::json&);
        const char* expected;  // part of the message after the file name
    };
    // A field inside the rewarded object is named by its dotted path, such as
    // rewardedUnitIds.RewardReborn. Wrong type, empty text and a stray space each have their own
    // message, and a number written as text, "30", is refused rather than converted.
    const Case cases[] = {
        {"missing banner", [](nlohmann::json& j) { j.erase("bannerUnitId"); }, "bannerUnitId: missing"},
        {"number as unit", [](nlohmann::json& j) { j["interstitialUnitId"] = 5; }, "interstitialUnitId: must be a string"},
        {"empty unit", [](nlohmann::json& j) { j["rewardedUnitIds"]["RewardReborn"] = ""; },
         "rewardedUnitIds.RewardReborn: must not be empty"},
        {"pasted with a space", [](nlohmann::json& j) { j["rewardedUnitIds"]["rewardx2Spin"] = "ca-app/1 "; },
         "rewardedUnitIds.rewardx2Spin: must not contain spaces"},
        {"missing rewarded unit", [](nlohmann::json& j) { j["rewardedUnitIds"].erase("rewardGemDaily"); },
         "rewardedUnitIds.rewardGemDaily: missing"},
        {"misspelt rewarded unit", [](nlohmann::json& j) { j["rewardedUnitIds"]["rewardTresure"] = "x"; },
         "rewardedUnitIds.rewardTresure: unknown field"},
        {"misspelt top field", [](nlohmann::json& j) { j["timeCheckLoadAds"] = 3; }, "timeCheckLoadAds: unknown field"},
        {"rewarded not an object", [](nlohmann::json& j) { j["rewardedUnitIds"] = nlohmann::json::array(); },
         "rewardedUnitIds: must be an object"},
        {"no check period", [](nlohmann::json& j) { j.erase("timeCheckLoadAdsSet"); }, "timeCheckLoadAdsSet: missing"},
        {"zero check period", [](nlohmann::json& j) { j["timeCheckLoadAdsSet"] = 0; },
         "timeCheckLoadAdsSet: must be between"},
        {"text check period", [](nlohmann::json& j) { j["timeCheckLoadAdsSet"] = "30"; },
         "timeCheckLoadAdsSet: must be a number"},
        {"top level array", [](nlohmann::json& j) { j = nlohmann::json::array(); }, "(top level): must be an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        nlohmann::json broken = validAdSettings();
        c.breakIt(broken);
        const ads::AdSettingsLoad loaded = ads::parseAdSettings(broken.dump(), "assets/ads/ads.json");
        EXPECT_FALSE(loaded.settings);
        // rfind with position 0 can match just at the start, so this checks that the message
        // begins with the path exactly as it was passed in.
        EXPECT_EQ(loaded.error.rfind("assets/ads/ads.json: ", 0), 0u) << loaded.error;
        // The rest is matched as a part of the message, so wording after the expected text, such
        // as the limits of a range, may change freely.
        EXPECT_NE(loaded.error.find(c.expected), std::string::npos) << loaded.error;
    }
}

TEST(AdSettingsLoader, UnreadableOrMalformedFilesAreReported) {
    // The missing file is looked up through the loading function, while the garbled text goes
    // straight to the parser. Both kinds of failure come back as an error text with no settings.
    const ads::AdSettingsLoad missing = ads::loadAdSettings(kSourceDir + "/assets/ads/no-such-file.json");
    EXPECT_FALSE(missing.settings);
    EXPECT_NE(missing.error.find("no-such-file.json: cannot be opened"), std::string::npos) << missing.error;

    const ads::AdSettingsLoad garbled = ads::parseAdSettings("{\"bannerUnitId\": ", "ads.json");
    EXPECT_FALSE(garbled.settings);
    // The text is 17 characters long: the brace, 14 for the quoted key, the colon and a space.
    // Column 18 is therefore the place just past the end, where the value should have begun.
    EXPECT_EQ(garbled.error, "ads.json: not valid JSON (line 1, column 18)");
}

// A fillEvery of 1 is what "always" gives, so this also keeps a shipped file that simulates
// failing loads from passing.
TEST(SimulatedAdSettingsLoader, ShippedFileLoads) {
    const platform::SimulatedAdSettingsResult loaded =
        platform::loadSimulatedAdSettings(kSourceDir + "/assets/ads/simulation.json");
    ASSERT_TRUE(loaded.settings) << loaded.error;
    EXPECT_EQ(loaded.settings->fillEvery, 1);
    EXPECT_GT(loaded.settings->rewardedSeconds, 0.0);
}

// The word in "fill" and the number in "fillEvery" end up in one integer: 1 when the field is
// absent or "always", 0 for "never", and the given number for "everyNth", so 4 stays 4.
TEST(SimulatedAdSettingsLoader, ReadsFillSettings) {
    struct Case {
        const char* json;
        int fillEvery;
    };
    const Case cases[] = {
        {R"({})", 1},
        {R"({"fill": "always"})", 1},
        {R"({"fill": "never"})", 0},
        {R"({"fill": "everyNth", "fillEvery": 4})", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const auto loaded = platform::parseSimulatedAdSettings(c.json, "simulation.json");
        ASSERT_TRUE(loaded.settings) << loaded.error;
        EXPECT_EQ(loaded.settings->fillEvery, c.fillEvery);
    }
    // Leaves out "fill" to show that the timing fields stand on their own. Whole numbers such as 3
    // are accepted for fields that hold fractions, and the values used are exact in binary, so
    // they can be compared directly.
    const auto timed = platform::parseSimulatedAdSettings(
        R"({"loadDelaySeconds": 2.5, "interstitialSeconds": 3, "rewardedSeconds": 12, "bannerHeight": 80})", "s");
    ASSERT_TRUE(timed.settings) << timed.error;
    EXPECT_EQ(timed.settings->loadDelaySeconds, 2.5);
    EXPECT_EQ(timed.settings->interstitialSeconds, 3.0);
    EXPECT_EQ(timed.settings->rewardedSeconds, 12.0);
    EXPECT_EQ(timed.settings->bannerHeight, 80.0f);
}

TEST(SimulatedAdSettingsLoader, RejectsABadFileNamingTheField) {
    struct Case {
        const char* json;
        const char* expected;
    };
    // "everyNth" needs its number, and 0 is refused there although it is the stored value for
    // "never", so that meaning can be reached through the word alone. A fillEvery beside "always"
    // is an error instead of being ignored. The expected texts include the file name, so the
    // prefix is checked along with the field.
    const Case cases[] = {
        {R"({"fill": "sometimes"})", "simulation.json: fill: must be"},
        {R"({"fill": 3})", "simulation.json: fill: must be"},
        {R"({"fill": "everyNth"})", "simulation.json: fillEvery: must be a whole number"},
        {R"({"fill": "everyNth", "fillEvery": 0})", "simulation.json: fillEvery: must be between 1 and 1000"},
        {R"({"fill": "always", "fillEvery": 2})", "simulation.json: fillEvery: only used"},
        {R"({"loadDelaySeconds": -1})", "simulation.json: loadDelaySeconds: must be between"},
        {R"({"rewardedSeconds": "long"})", "simulation.json: rewardedSeconds: must be a number"},
        {R"({"loadDelay": 1})", "simulation.json: loadDelay: unknown field"},
        {R"([1])", "simulation.json: (top level): must be an object"},
        {R"({)", "simulation.json: not valid JSON"},
    };
    for (const Case& c : cases) {
        // Without the trace a failure in the loop would not say which JSON text caused it.
        SCOPED_TRACE(c.json);
        const auto loaded = platform::parseSimulatedAdSettings(c.json, "simulation.json");
        EXPECT_FALSE(loaded.settings);
        EXPECT_NE(loaded.error.find(c.expected), std::string::npos) << loaded.error;
    }
}

}  // namespace
