// Every file under assets/ goes through the start-up check, and each one, broken in a few
// ways in a copy of the folder, is refused with a message that names it and the field at fault.

#include "content/campaign/level_catalogue.h"
#include "content/startup/shipped_data_check.h"
#include "storage/temp_folder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

using nlohmann::json;

std::filesystem::path shippedAssets() { return std::filesystem::path(BOWFALL_SOURCE_DIR) / "assets"; }

// Every shipped file, relative to the folder ("figures/archer.json").
std::vector<std::string> shippedFiles() {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(shippedAssets())) {
        if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(shippedAssets()).generic_string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// How each file is broken besides being cut short: a field given a value of the wrong type,
// and a field the game cannot do without, taken out. "folder/*" stands for the files of a
// folder that have no row of their own.
struct Breakage {
    const char* file;
    const char* wrongType;  // JSON pointer
    const char* required;   // JSON pointer; null where every field has a default
};

const Breakage kBreakages[] = {
    {"ads/ads.json", "/timeCheckLoadAdsSet", "/bannerUnitId"},
    {"ads/simulation.json", "/loadDelaySeconds", nullptr},
    {"archer/campaign_archer.json", "/controller/attackPower", "/figure/name"},
    {"autoplay/shopping.json", "/rules/2/keepGold", "/rules/0/do"},
    {"audio/soundbank.json", "/sampleRate", "/instruments/harp/layers"},
    {"campaign/hud.json", "/margin", "/healthBar"},
    {"campaign/level_01.json", "/timeWaitCreateEnemy", "/musicName"},
    {"campaign/level_NN.json", "/DistanceStopPoint", "/waves"},
    {"campaign/wave_table.json", "/levels/4/enemyLevel", "/levels/24/waves/3/0/tag"},
    {"campaign/settings/castle.json", "/sky/radius", "/ground/road"},
    {"campaign/settings/desert.json", "/far/height", "/props/0/kind"},
    {"campaign/settings/forest.json", "/sky/top", "/near/frequency"},
    {"campaign/settings/hills.json", "/ground/speckEvery", "/sky/body"},
    {"campaign/level_rewards.json", "/levels/0/goldReward", "/levels/0/arrowIdReward"},
    {"campaign/expected_progression.json", "/levels/0/bowLevel", "/levels/0/bow"},
    {"combat/effects.json", "/fire/percenDamage", "/fire/timeFireBurnSet"},
    {"combat/feedback.json", "/popup/blockText", "/coin/goldPerCoin"},
    {"combat/pools.json", "/campaign/arrows/0/Size", "/campaign/arrows/0/tag"},
    {"combat/projectiles.json", "/playerArrow/vision", "/timeDestroyArrowSet"},
    {"effects/particles.json", "/hitSpray/maxParticles", "/hitSpray"},
    {"economy/archer_skins.json", "/head/skins/0/id", "/head/fallback"},
    {"economy/catalogue.json", "/arrWeapons/0/baseDamage", "/arrWeapons/0/typeWeapon"},
    {"economy/purse.json", "/gold", nullptr},
    {"economy/shop.json", "/chests/1/gemNeedOpen1Treasure", "/accessories/gemToRefeshShop"},
    {"enemies/battlefield.json", "/layers/enemyHead", "/aimPivotY"},
    {"enemies/viking_boss.json", "/shield/countAttack", "/shield/outline"},
    {"enemies/mask_boss.json", "/timing/timeIntroSet", "/groundProbe"},
    {"enemies/godfather15.json", "/fightRange/radius", "/throw/end"},
    {"enemies/godfather20.json", "/barrage/moveSpeedSkill", "/platform/size"},
    {"enemies/*", "/stats/healthLevel0", "/figure"},
    {"figures/*", "/bones/1/parent", "/bones"},
    {"infinity/autoplay.json", "/abilityPreference/0", "/abilityPreference"},
    {"infinity/layout.json", "/groundTop", "/spawnPoints/wave204Transform"},
    {"infinity/run.json", "/timeWaitCreateNextEnemy", "/nameDungeon"},
    {"infinity/waves.json", "/waves/4/subWaves/3/level", "/waves/0/subWaves/0/spawns/0/tag"},
    {"infinity/screens.json", "/timing/timeChooseReborn", "/wheel/sectorColours"},
    {"infinity/archer.json", "/stat/healthPerLevel", "/controller/moveSpeed"},
    {"progress/free_rewards.json", "/gold/countReward", "/bonus/goldReward"},
    {"menu/menu.json", "/purse/gap", "/archerPreview/feet/x"},
    {"progress/achievements.json", "/achievements/0/requiedAmount", "/achievements/0/goalType"},
    {"progress/quests.json", "/quests/0/requiedAmount", "/quests/0/goalType"},
    {"shell/countdowns.json", "/timeResetDaily", "/timeLoadInterstitialAdsSet"},
    {"ui/bows.json", "/arrows/goldPerArrow", "/detail"},
    {"ui/level_map.json", "/levelSpacing", "/regions/0/kind"},
    {"ui/goal_screens.json", "/quests/rowHeight", "/freeRewards/box"},
    {"ui/shop.json", "/rewardCell", "/accessoryBox"},
    {"ui/theme.json", "/sizes/button", "/palette"},
    {"ui/wardrobe.json", "/rowHeight", "/rowColours"},
};

const Breakage* breakageOf(const std::string& file) {
    for (const Breakage& b : kBreakages) {
        if (file == b.file) return &b;
    }
    // The campaign's other levels share one row.
    const std::string prefix = "campaign/";
    if (file.starts_with(prefix) && content::campaignLevelOfFileName(file.substr(prefix.size()))) {
        return breakageOf("campaign/level_NN.json");
    }
    const std::string folder = file.substr(0, file.find('/') + 1) + "*";
    for (const Breakage& b : kBreakages) {
        if (folder == b.file) return &b;
    }
    return nullptr;
}

// A value of another type than the one there.
json wrongTypeFor(const json& value) {
    if (value.is_string()) return 12;
    if (value.is_number()) return "twelve";
    if (value.is_boolean()) return "yes";
    return 7;
}

// A JSON pointer as the loaders write a field: "/levels/0/goldReward" is "levels[0].goldReward".
std::string fieldPath(const std::string& pointer) {
    std::string path;
    std::size_t start = 1;
    while (start <= pointer.size()) {
        const std::size_t slash = std::min(pointer.find('/', start), pointer.size());
        const std::string token = pointer.substr(start, slash - start);
        if (!token.empty() && std::all_of(token.begin(), token.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            path += "[" + token + "]";
        } else {
            path += (path.empty() ? "" : ".") + token;
        }
        start = slash + 1;
    }
    return path;
}

// The loaders name a file by its path; the level's own files by their bare name.
bool namesFile(const std::string& error, const std::string& file) {
    const std::string bare = std::filesystem::path(file).filename().string() + ":";
    return error.find("/" + file + ":") != std::string::npos || error.rfind(bare, 0) == 0;
}

TEST(ShippedDataCheck, TheShippedFilesPass) {
    const content::ShippedDataCheck check = content::checkShippedData(shippedAssets());
    EXPECT_TRUE(check.ok());
    for (const std::string& error : check.errors) ADD_FAILURE() << error;
}

TEST(ShippedDataCheck, EveryShippedFileIsRead) {
    const content::ShippedDataCheck check = content::checkShippedData(shippedAssets());
    for (const std::string& file : shippedFiles()) {
        EXPECT_NE(std::find(check.files.begin(), check.files.end(), file), check.files.end())
            << file << " is shipped but no loader checks it at start-up";
    }
    for (const std::string& file : check.files) {
        EXPECT_TRUE(std::filesystem::is_regular_file(shippedAssets() / file)) << file << " is read but not shipped";
    }
}

// A figure the tuning names must be there: a missing one would leave the archer or a soldier
// without a body when the level is built.
TEST(ShippedDataCheck, AFigureNamedByTheTuningMustExist) {
    storage_test::TempFolder temp;
    const auto assets = temp.path() / "assets";
    std::filesystem::copy(shippedAssets(), assets, std::filesystem::copy_options::recursive);
    std::filesystem::remove(assets / "figures/archer.json");
    std::filesystem::remove(assets / "figures/sword_soldier.json");
    const content::ShippedDataCheck check = content::checkShippedData(assets);
    ASSERT_EQ(check.errors.size(), 2u);
    EXPECT_EQ(check.errors[0],
              (assets / "archer/campaign_archer.json").string() + ": figure.name: there is no figure file figures/archer.json");
    EXPECT_EQ(check.errors[1], (assets / "enemies/sword.json").string() + ": figure: there is no figure file figures/sword_soldier.json");
}

// The skin a boss is dressed in must be one of his figure's: a missing one would leave the
// wave-20 GodFather in the wave-15 suit.
TEST(ShippedDataCheck, ABossSkinMustBeOneOfHisFigures) {
    storage_test::TempFolder temp;
    const auto assets = temp.path() / "assets";
    std::filesystem::copy(shippedAssets(), assets, std::filesystem::copy_options::recursive);
    json boss = json::parse(readText(assets / "enemies/godfather20.json"));
    boss["skin"] = "no-such-suit";
    std::ofstream(assets / "enemies/godfather20.json", std::ios::binary | std::ios::trunc) << boss.dump(2);
    const content::ShippedDataCheck check = content::checkShippedData(assets);
    ASSERT_EQ(check.errors.size(), 1u);
    EXPECT_EQ(check.errors[0], (assets / "enemies/godfather20.json").string() +
                                   ": skin: the figure \"godfather\" has no skin \"no-such-suit\"");
}

// What the archer wears must be on his figure, and every head item, clothes item and bow of
// the catalogue must have its skin: otherwise the archer would fight in the default.
TEST(ShippedDataCheck, TheSkinTablesMustFitTheArchersFigureAndTheCatalogue) {
    struct Spoiling {
        const char* file;
        std::function<void(json&)> spoil;
        const char* errorFile;
        std::string error;  // after "<folder>/<errorFile>: "
    };
    const Spoiling spoilings[] = {
        {"economy/archer_skins.json", [](json& j) { j["head"]["skins"][2]["skin"] = "head-nowhere"; },
         "economy/archer_skins.json", "head.skins[2].skin: the figure \"archer\" has no skin \"head-nowhere\""},
        {"economy/archer_skins.json", [](json& j) { j["bow"]["fallback"] = "bow_99"; }, "economy/archer_skins.json",
         "bow.fallback: the figure \"archer\" has no skin \"bow_99\""},
        {"economy/archer_skins.json", [](json& j) { j["body"]["part"] = "torso"; }, "economy/archer_skins.json",
         "body.part: the figure \"archer\" has no part \"torso\""},
        {"figures/archer.json", [](json& j) { j["skins"].erase("head-wolf"); }, "economy/archer_skins.json",
         "head.skins[24].skin: the figure \"archer\" has no skin \"head-wolf\""},
        {"economy/archer_skins.json", [](json& j) { j["head"]["skins"].erase(4); }, "economy/catalogue.json",
         "arrHeads[4].idSkin: 5 has no row in economy/archer_skins.json head"},
        {"economy/catalogue.json", [](json& j) { j["arrWeapons"][6]["idSkin"] = 9; }, "economy/catalogue.json",
         "arrWeapons[6].idSkin: 9 has no row in economy/archer_skins.json bow"},
    };
    for (const Spoiling& s : spoilings) {
        storage_test::TempFolder temp;
        const auto assets = temp.path() / "assets";
        std::filesystem::copy(shippedAssets(), assets, std::filesystem::copy_options::recursive);
        json parsed = json::parse(readText(assets / s.file));
        s.spoil(parsed);
        std::ofstream(assets / s.file, std::ios::binary | std::ios::trunc) << parsed.dump(2);
        const content::ShippedDataCheck check = content::checkShippedData(assets);
        ASSERT_EQ(check.errors.size(), 1u) << s.error;
        EXPECT_EQ(check.errors[0], (assets / s.errorFile).string() + ": " + s.error);
    }
}

class BrokenShippedFile : public ::testing::TestWithParam<std::string> {};

TEST_P(BrokenShippedFile, IsRefusedNamingTheFile) {
    const std::string& file = GetParam();
    const Breakage* breakage = breakageOf(file);
    ASSERT_NE(breakage, nullptr) << file << " needs a row in the table of breakages";
    storage_test::TempFolder temp;
    const auto assets = temp.path() / "assets";
    std::filesystem::copy(shippedAssets(), assets, std::filesystem::copy_options::recursive);
    const std::string original = readText(shippedAssets() / file);
    json parsed = json::parse(original);

    json wrongType = parsed;
    const json::json_pointer typed(breakage->wrongType);
    ASSERT_TRUE(wrongType.contains(typed)) << file << " has no " << breakage->wrongType;
    wrongType[typed] = wrongTypeFor(wrongType[typed]);

    // Past the file's name, the message names the field at fault: the one of the wrong type,
    // or one inside the object that lost a field (a loader may fall back to another field there).
    struct Way {
        const char* what;
        std::string text;
        std::string field;  // empty: the message names no field
    };
    std::vector<Way> ways = {{"cut short", original.substr(0, original.size() / 2), ""},
                             {"a wrong type", wrongType.dump(2), fieldPath(breakage->wrongType) + ": "}};
    if (breakage->required) {
        json missing = parsed;
        const json::json_pointer required(breakage->required);
        ASSERT_TRUE(missing.contains(required)) << file << " has no " << breakage->required;
        missing[required.parent_pointer()].erase(required.back());
        const std::string parent = required.parent_pointer().to_string();
        ways.push_back({"a field missing", missing.dump(2), fieldPath(parent.empty() ? breakage->required : parent)});
    }
    for (const Way& way : ways) {
        std::ofstream(assets / file, std::ios::binary | std::ios::trunc) << way.text;
        const content::ShippedDataCheck check = content::checkShippedData(assets);
        ASSERT_FALSE(check.ok()) << file << " " << way.what << " was taken";
        EXPECT_TRUE(namesFile(check.errors.front(), file))
            << file << " " << way.what << ": \"" << check.errors.front() << "\" should name the file";
        EXPECT_EQ(check.errors.size(), 1u) << file << " " << way.what << ": one bad file, one line";
        if (!way.field.empty()) {
            EXPECT_NE(check.errors.front().find(": " + way.field), std::string::npos)
                << file << " " << way.what << ": \"" << check.errors.front() << "\" should name " << way.field;
        }
    }
}

std::string testName(const ::testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryShippedFile, BrokenShippedFile, ::testing::ValuesIn(shippedFiles()), testName);

}  // namespace
