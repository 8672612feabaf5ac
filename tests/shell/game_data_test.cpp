/*
 * Checks the designer data in the assets folder and the loaders that read it. One group loads the
 * real files and compares them with the lists and names the game code relies on; another starts
 * the managers from that data and watches which save files appear. The last group feeds damaged
 * JSON to the parsers and expects an error that names the file and the field. Changing the shipped
 * data can therefore fail tests here although no code has changed.
 */
#include "economy/catalogue_loader.h"
#include "economy/currency.h"
#include "economy/items_manager.h"
#include "shell/audio_manager.h"
#include "shell/game_data.h"
#include "shell/shell_data_loader.h"
#include "shell/shell_world.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <fstream>
#include <set>
#include <sstream>

namespace {

// Built from the source directory fixed at compile time, so the tests do not depend on the folder
// they are started from.
std::filesystem::path assets() { return std::filesystem::path(BOWFALL_SOURCE_DIR) / "assets"; }

// Reports each load error as a test failure, then throws if there is no data at all: a gtest
// ASSERT cannot be used in a function that returns a value, and gtest turns the exception into a
// failure of the calling test. The data is moved out of the local result, so each caller gets its
// own.
shell::GameData shipped() {
    auto load = shell::loadGameData(assets());
    for (const auto& e : load.errors) ADD_FAILURE() << e;
    if (!load.data) throw std::runtime_error("the shipped designer data did not load");
    return std::move(*load.data);
}

TEST(ShippedData, EveryFileLoadsWithoutAnError) {
    // Calls the loader directly rather than shipped(), so that missing data is an ordinary failed
    // check and not an exception.
    const auto load = shell::loadGameData(assets());
    EXPECT_TRUE(load.errors.empty());
    for (const auto& e : load.errors) ADD_FAILURE() << e;
    EXPECT_TRUE(load.data.has_value());
}

TEST(ShippedData, TheCatalogueCoversEverySkinAndTheGamesFixedLists) {
    const auto data = shipped();
    const auto& c = data.catalogue;
    ASSERT_EQ(c.arrWeapons.size(), 7u);
    for (std::size_t i = 0; i < c.arrWeapons.size(); ++i) {
        // Skins count from 1 and bow kinds from 0: the entry at index 0 must have skin 1 and kind
        // 0, the one at index 6 skin 7 and kind 6.
        EXPECT_EQ(c.arrWeapons[i].idSkin, static_cast<int>(i) + 1) << "bow skins 1..7 in bow-kind order";
        EXPECT_EQ(static_cast<std::size_t>(c.arrWeapons[i].typeWeapon), i);
        if (i > 0) {
            // Damage must rise strictly from one bow to the next, while the upgrade flag below may
            // stay the same.
            EXPECT_GT(c.arrWeapons[i].baseDamage, c.arrWeapons[i - 1].baseDamage) << "rarer bows hit harder";
            EXPECT_GE(c.arrWeapons[i].flagToUpWeapon, c.arrWeapons[i - 1].flagToUpWeapon);
        }
    }
    // Counts bows with both marks set; the loader refuses a catalogue where this is not exactly
    // one, as the bad catalogue cases show.
    EXPECT_EQ(std::count_if(c.arrWeapons.begin(), c.arrWeapons.end(),
                            [](const economy::Weapons& w) { return w.WasOwned && w.WasEquiped; }),
              1);
    // Sets ignore order and repeats, so the loops below test coverage only: a skin above 25 or 10
    // would not fail them.
    std::set<int> heads, clothes;
    for (const auto& h : c.arrHeads) heads.insert(h.idSkin);
    for (const auto& o : c.arrClothes) clothes.insert(o.idSkin);
    for (int id = 1; id <= 25; ++id) EXPECT_TRUE(heads.count(id)) << "head skin " << id;
    for (int id = 1; id <= 10; ++id) EXPECT_TRUE(clothes.count(id)) << "clothes skin " << id;

    // The campaign archer picks its arrow powers by these names, in slots 1 to 4.
    ASSERT_GE(c.arrArrows.size(), 5u);
    // Shifted by one because slot 0 holds the plain arrow. The size check above makes the read of
    // slot 4 valid.
    const char* names[] = {"Fire Arrow", "Ice Arrow", "Poison Arrow", "Light Arrow"};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(c.arrArrows[i + 1].name, names[i]);
    EXPECT_EQ(c.arrBoosters[0].typeAccessories, economy::TypeAccessories::Gold);
    EXPECT_EQ(c.arrSkills.size(), 17u);
    EXPECT_EQ(c.arrSpinSkills.size(), 6u);
}

TEST(ShippedData, TheGoalListsUseEveryGoalThatSomethingCounts) {
    const auto data = shipped();
    // Collects the kinds in use, however many quests share one. A set's count() is 0 or 1, so the
    // loops can demand that the boss kind is absent and each of the other eight is present.
    std::set<progress::GoalTypeDaily> daily;
    for (const auto& q : data.manager.Quests) daily.insert(q.goal.goalType);
    std::set<progress::GoalTypeAchievement> achievement;
    for (const auto& a : data.manager.achievements) achievement.insert(a.goal.goalType);
    // Nothing counts a boss kill, so a goal of that kind could never be done.
    for (int t = 0; t < 9; ++t) {
        // Goes through the enum by value, 0 to 8; a kind added after those would need a higher
        // bound to be checked.
        const auto type = static_cast<progress::GoalTypeDaily>(t);
        EXPECT_EQ(daily.count(type), type == progress::GoalTypeDaily::KillBoss ? 0u : 1u) << "daily goal " << t;
    }
    for (int t = 0; t < 9; ++t) {
        const auto type = static_cast<progress::GoalTypeAchievement>(t);
        EXPECT_EQ(achievement.count(type), type == progress::GoalTypeAchievement::DefeatBoss ? 0u : 1u)
            << "achievement goal " << t;
    }
    // One entry for each of the 25 campaign levels, and none may ship with its reward already
    // taken.
    EXPECT_EQ(data.manager.arrEnchantedLevel.size(), 25u);
    for (const auto& level : data.manager.arrEnchantedLevel) EXPECT_FALSE(level.WasGetReward);
}

TEST(ShippedData, TheSoundTableHoldsEveryNameTheGamePlays) {
    // Only the recipe is read here; the names must match what the code asks for.
    std::ifstream in(assets() / "audio" / "soundbank.json");
    std::stringstream text;
    text << in.rdbuf();
    for (const char* name : {"BtnClick", "Attack", "Hurt", "Winning", "Lose", "Spin", "Horse", "AcceptedSkill",
                             "BackgroundMenu", "BackgroundForest1"}) {
        // The quotes make it a whole-string match: Attack is not found inside a longer name. The
        // text is not parsed, so the name may stand anywhere in the file.
        EXPECT_NE(text.str().find(std::string("\"") + name + "\""), std::string::npos) << name;
    }
}

// Adds nothing to the base; it gives the test its own suite name along with the engine and the
// save file helpers.
class FirstStart : public shell_test::ShellWorld {};

TEST_F(FirstStart, TheWholeStartUpFromShippedDataWritesOnlyWhatItMust) {
    auto data = shipped();
    auto& items = engine().createObject("ItemsManager").addComponent<economy::ItemsManager>(data.catalogue);
    auto& currency = engine().createObject("Currency").addComponent<economy::Currency>(data.purse);
    auto& audio = engine().createObject("AudioManager").addComponent<shell::AudioManager>(shell_test::smallSoundTable());
    auto& gm = engine().createObject("GameManager").addComponent<shell::GameManager>(data.manager);
    frame();
    // The comparison is exact, so any further file written during start-up fails the test. The
    // purse is not among them: it is saved only once it changes, as the end of this test shows.
    EXPECT_EQ(existingFiles(), (std::set<std::string>{"quests.vesk", "Achievements.vesk", "DailyTimes.vesk"}));
    EXPECT_EQ(currency.gold, data.purse.gold);
    ASSERT_NE(items.currentWeapon, nullptr);
    EXPECT_EQ(items.currentWeapon->typeWeapon, economy::TypeWeapon::BasicBow);
    const auto playGame = std::find_if(gm.achievements.begin(), gm.achievements.end(), [](const auto& a) {
        return a.goal.goalType == progress::GoalTypeAchievement::PlayGame;
    });
    // Must stop the test on failure, because the next line dereferences the iterator.
    ASSERT_NE(playGame, gm.achievements.end());
    EXPECT_EQ(playGame->goal.currentAmount, 1) << "one played day";
    EXPECT_EQ(gm.itemsManager.get(), &items);
    EXPECT_EQ(gm.audioManager.get(), &audio);
    EXPECT_EQ(gm.currency.get(), &currency);

    // Spending from the shipped purse reaches the shipped goals.
    snapshot();
    // A negative amount spends. changedFiles() compares with the snapshot taken just before, so
    // files from start-up count only if this call changes them; the quest and achievement files
    // do, since their goals count the spending.
    currency.AddGold(-100);
    EXPECT_EQ(changedFiles(), (std::set<std::string>{"Currency.vesk", "quests.vesk", "Achievements.vesk"}));
}

TEST(CatalogueLoader, ABadCatalogueNamesTheField) {
    std::ifstream in(assets() / shell::kCatalogueFile);
    std::stringstream text;
    text << in.rdbuf();
    // Parsed once from the shipped catalogue, so every case starts from data that is otherwise
    // valid and the expected error can come only from its own change.
    const auto good = nlohmann::ordered_json::parse(text.str());
    struct Case {
        const char* what;
        std::function<void(nlohmann::ordered_json&)> spoil;
        const char* message;
    };
    // Each case holds a label, one change and the start of the error it must cause. In the first,
    // bow 1 is marked owned and equipped while bow 0 still is, hence "found 2"; the second clears
    // bow 0 and gets "found 0".
    const std::vector<Case> cases = {
        {"two bows equipped", [](auto& j) { j["arrWeapons"][1]["WasOwned"] = true; j["arrWeapons"][1]["stars"] = 1;
                                             j["arrWeapons"][1]["WasEquiped"] = true; },
         "arrWeapons: exactly one bow must start owned and equipped, found 2"},
        {"no bow equipped", [](auto& j) { j["arrWeapons"][0]["WasEquiped"] = false; },
         "arrWeapons: exactly one bow must start owned and equipped, found 0"},
        {"the plain arrow not first", [](auto& j) { std::swap(j["arrArrows"][0], j["arrArrows"][1]); },
         "arrArrows[0].typeAccessories: the first arrow must be the plain arrow"},
        {"fragment lots out of bow order", [](auto& j) { std::swap(j["arrWeaponParts"][0], j["arrWeaponParts"][1]); },
         "arrWeaponParts[0].typeAccessories: must be the fragment kind of bow 0"},
        {"an unknown set", [](auto& j) { j["arrHeads"][3]["typeSet"] = "Astronaut"; },
         "arrHeads[3].typeSet: \"Astronaut\" is not one of"},
        {"a negative price", [](auto& j) { j["arrClothes"][2]["price"] = -5; }, "arrClothes[2].price: must be between 0"},
        {"a head item without a price", [](auto& j) { j["arrHeads"][4].erase("price"); }, "arrHeads[4].price"},
        {"a booster at a negative price", [](auto& j) { j["arrBoosters"][1]["Price"] = -300; },
         "arrBoosters[1].Price: must be between 0"},
        {"an arrow without a price", [](auto& j) { j["arrArrows"][2].erase("Price"); }, "arrArrows[2].Price"},
        {"a fragment lot at a negative price", [](auto& j) { j["arrWeaponParts"][3]["Price"] = -1; },
         "arrWeaponParts[3].Price: must be between 0"},
        {"a bow whose level-up costs less than nothing", [](auto& j) { j["arrWeapons"][1]["PriceBase"] = -100; },
         "arrWeapons[1].PriceBase: must be between 0"},
        {"a bow without its level-up price", [](auto& j) { j["arrWeapons"][1].erase("priceIncrease"); },
         "arrWeapons[1].priceIncrease"},
        {"an ability too few", [](auto& j) { j["arrSkills"].erase(16); }, "arrSkills: must hold the 17 abilities"},
        {"a wheel ability too many", [](auto& j) { j["arrSpinSkills"].push_back(j["arrSpinSkills"][0]); },
         "arrSpinSkills: must hold the six wheel abilities"},
        {"a level above its star cap", [](auto& j) { j["arrWeapons"][0]["level"] = 11; },
         "arrWeapons[0].level: must be between 1 and 10"},
        {"a text where a number belongs", [](auto& j) { j["arrWeapons"][2]["baseDamage"] = "lots"; },
         "arrWeapons[2].baseDamage: must be a number"},
        {"two heads of one skin", [](auto& j) { j["arrHeads"][1]["idSkin"] = 1; }, "arrHeads[1].idSkin: is used twice"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case, so that one change does not leak into the next.
        auto json = good;
        c.spoil(json);
        // Goes back through text because the parser takes a string; the name passed with it only
        // labels the error.
        const auto load = economy::parseCatalogue(json.dump(), "catalogue.json");
        EXPECT_FALSE(load.catalogue.has_value());
        // Searches instead of comparing, so a case may give just the field, such as
        // arrHeads[4].price, and leave the rest of the wording open.
        EXPECT_NE(load.error.find(std::string("catalogue.json: ") + c.message), std::string::npos) << load.error;
    }
}

TEST(ShellDataLoader, LevelRewardsPointIntoTheCatalogue) {
    const auto data = shipped();
    std::string levels = R"({"levels":[)";
    for (int i = 0; i < 25; ++i) {
        // Writes 25 entries, with a comma before each but the first. Only index 7 gets part id 7,
        // one above the highest allowed value of 6, so the error has to name levels[7] and not
        // merely the file.
        levels += std::string(i ? "," : "") + R"({"goldReward":100,"weaponPartIdReward":)" + (i == 7 ? "7" : "0") +
                  R"(,"arrowIdReward":1,"countArrowReward":3})";
    }
    levels += "]}";
    const auto load = shell::parseLevelRewards(levels, "level_rewards.json", &data.catalogue);
    EXPECT_NE(load.error.find("level_rewards.json: levels[7].weaponPartIdReward: must be between 0 and 6"),
              std::string::npos)
        << load.error;
    // Called without a catalogue: the number of entries is checked all the same, and one entry is
    // not 25.
    const auto plain = shell::parseLevelRewards(R"({"levels":[{"goldReward":1}]})", "level_rewards.json");
    EXPECT_NE(plain.error.find("must hold one reward per campaign level (25)"), std::string::npos) << plain.error;
    // Zero is just below the smallest allowed countdown, 1.
    const auto countdowns = shell::parseCountdowns(R"({"timeLoadInterstitialAdsSet":0})", "countdowns.json");
    EXPECT_NE(countdowns.error.find("countdowns.json: timeLoadInterstitialAdsSet: must be between 1"), std::string::npos)
        << countdowns.error;
}

}  // namespace
