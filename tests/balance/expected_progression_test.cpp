/*
 * Checks the gear expected at each level from three sides: the shipped progression against the
 * income that has to pay for it, the bill and earnings sums on a small hand-made catalogue, and
 * the parser's refusals. The rules passed to the sums hold pointers to the catalogue and the
 * rewards, so those locals must outlive the calls. The hand-made amounts are small enough to add
 * up by hand, and a change to a price or a lot size there changes the expected sums of several
 * tests.
 */
#include "content/balance/expected_progression.h"
#include "balance/shipped_designer_data.h"
#include "content/balance/progression_budget.h"
#include "content/campaign/level_catalogue.h"
#include "content/campaign/level_layout.h"
#include "shell/campaign_reward.h"

#include <gtest/gtest.h>

namespace {

using content::ExpectedProgression;
using content::gearBill;
using content::parseExpectedProgression;

// By each level the earnings pay for the expected gear, and the file states what it cost.
TEST(ExpectedProgression, TheShippedGearIsPaidByTheRewardsOfTheLevelsBefore) {
    const auto data = balance_test::shippedDesignerData();
    // Without this an empty progression would pass, as the loop below would have nothing to check.
    ASSERT_EQ(data.progression.levels.size(), static_cast<std::size_t>(shell::kCampaignLevelCount));
    for (const content::ExpectedGear& gear : data.progression.levels) {
        // Both sums run from the start of the campaign: the bill includes what earlier levels
        // bought, the earnings stop before this level's own reward.
        const content::GearBill bill = gearBill(data.progression, gear.level, data.rules());
        const content::Earnings earned = content::earningsBefore(data.progression, gear.level, data.rules());
        EXPECT_EQ(gear.gold, bill.paidGold) << "level " << gear.level << ": the gold the gear cost";
        EXPECT_EQ(gear.gem, bill.paidGem) << "level " << gear.level << ": the gems the gear cost";
        // The listed price is compared, not the paid one: an item at 99.9 takes 99 gold but needs
        // 99.9 in the purse, so a purse of exactly 99 must fail here.
        EXPECT_LE(bill.listedGold, static_cast<double>(earned.gold)) << "level " << gear.level << ": the gold is there";
        EXPECT_LE(bill.listedGem, static_cast<double>(earned.gem)) << "level " << gear.level << ": the gems are there";
    }
}

// A player keeps what he bought: the gear of a level is never less than the level's before.
TEST(ExpectedProgression, TheShippedGearOnlyGrows) {
    const auto data = balance_test::shippedDesignerData();
    // Starts at 1 because each level is compared with the one before it.
    for (std::size_t i = 1; i < data.progression.levels.size(); ++i) {
        const auto& before = data.progression.levels[i - 1];
        const auto& now = data.progression.levels[i];
        // The stated gold and gems are running totals, so a level that buys nothing repeats the
        // numbers before it and still passes.
        EXPECT_GE(now.gold, before.gold) << "level " << now.level;
        EXPECT_GE(now.gem, before.gem) << "level " << now.level;
        // Level and stars belong to one bow. After a change of bow they may drop, since the new
        // bow starts from its own level.
        if (now.bow == before.bow) {
            EXPECT_GE(now.bowLevel, before.bowLevel) << "level " << now.level;
            EXPECT_GE(now.bowStars, before.bowStars) << "level " << now.level;
        }
        // Only taking an item off is refused; swapping one for another is allowed.
        EXPECT_FALSE(!before.clothes.empty() && now.clothes.empty())
            << "level " << now.level << " takes off the clothes";
        EXPECT_FALSE(!before.head.empty() && now.head.empty()) << "level " << now.level << " takes off the head item";
    }
}

// The coins counted as income are a share of the head kills a level offers: no more than half
// the soldiers of the smallest level with a file die of an arrow in the head.
TEST(ExpectedProgression, TheHeadShotShareIsHonest) {
    const auto data = balance_test::shippedDesignerData();
    const auto levels = content::LevelCatalogue::shipped();
    // With no level files the minimum would keep its huge starting value and the last check would
    // pass for any share.
    ASSERT_FALSE(levels.files().empty());
    int fewest = 1 << 30;
    for (const content::CampaignLevelFile& file : levels.files()) {
        const content::LevelLayoutLoad level = levels.load(file.number);
        ASSERT_TRUE(level.layout) << level.error;
        int soldiers = 0;
        for (const auto& wave : level.layout->script.waves) soldiers += static_cast<int>(wave.size());
        fewest = std::min(fewest, soldiers);
    }
    // Zero would satisfy the upper limit below while counting no head shot income at all.
    EXPECT_GT(data.progression.headShotCoinsPerLevel, 0);
    // With 9 soldiers in the smallest level, 4 coins pass (8) and 5 do not (10).
    EXPECT_LE(data.progression.headShotCoinsPerLevel * 2, fewest);
}

// A small catalogue: a gold bow owned at 1 star, a gem bow not owned, a clothes item owned
// from the start and two to buy.
economy::Catalogue smallCatalogue() {
    economy::Catalogue c;
    economy::Weapons gold;
    gold.name = "Oak";
    gold.typeWeapon = economy::TypeWeapon::BasicBow;
    gold.level = 1;
    gold.maxLevel = 3;
    gold.stars = 1;
    gold.maxStars = 3;
    gold.PriceBase = 100;
    gold.priceIncrease = 10;
    gold.flagToUpWeapon = 5;
    gold.WasOwned = gold.WasEquiped = true;
    // The copy carries over level 1, maxLevel 3, maxStars 3 and the 5 in flagToUpWeapon; what is
    // not set again below is the same for both bows.
    economy::Weapons gem = gold;
    gem.name = "Glass";
    gem.typeWeapon = economy::TypeWeapon::BounceBow;
    // With no star yet, the first one has to be paid in fragments before this bow can be worn,
    // unlike the gold bow that starts with one.
    gem.stars = 0;
    gem.PriceBase = 2;
    gem.priceIncrease = 1;
    gem.typePrice = economy::TypePrice::gem;
    gem.WasOwned = gem.WasEquiped = false;
    c.arrWeapons = {gold, gem};
    const auto outfit = [](const char* name, economy::EquipmentSlot slot, float price, bool owned) {
        economy::Outfit o;
        o.name = name;
        o.equipSlot = slot;
        o.price = price;
        o.WasOwned = owned;
        return o;
    };
    // The fraction in the Coat's price is deliberate: it makes the gold taken (99) differ from the
    // gold needed (99.9), so the two sums of a bill can be told apart.
    c.arrClothes = {outfit("Rags", economy::EquipmentSlot::Clothes, 50.0f, true),
                    outfit("Coat", economy::EquipmentSlot::Clothes, 99.9f, false),
                    outfit("Mail", economy::EquipmentSlot::Clothes, 300.0f, false)};
    c.arrHeads = {outfit("Hat", economy::EquipmentSlot::Head, 40.0f, false)};
    const auto part = [](economy::TypeAccessories kind, int lot, int price) {
        economy::Accessories a;
        a.typeAccessories = kind;
        a.sttReward = lot;
        a.Price = price;
        a.typePrice = economy::TypePrice::gem;
        return a;
    };
    // The order matters: the tests refer to these parts by index, 0 for the gold bow's and 1 for
    // the gem bow's. The price is for a whole lot, so the second part gives 2 fragments for 4
    // gems.
    c.arrWeaponParts = {part(economy::TypeAccessories::BasicBowPart, 1, 3),
                        part(economy::TypeAccessories::BounceBowPart, 2, 4)};
    return c;
}

// Head shot coins default to none, so a test gets that income only when it asks for it.
ExpectedProgression progressionOf(std::vector<content::ExpectedGear> levels, int coins = 0) {
    ExpectedProgression p;
    p.headShotCoinsPerLevel = coins;
    p.levels = std::move(levels);
    return p;
}

// The stated gold and gem are not filled in: the tests using this check what the sums compute, not
// what a file claims.
content::ExpectedGear gear(int level, const char* bow, int bowLevel, int stars, const char* clothes = "",
                           const char* head = "") {
    content::ExpectedGear g;
    g.level = level;
    g.bow = bow;
    g.bowLevel = bowLevel;
    g.bowStars = stars;
    g.clothes = clothes;
    g.head = head;
    return g;
}

// A star lifts the level cap (maxLevel x stars, so 3 at one star and 6 at two) but also raises the
// price of each later level. Buying the second star first would make levels 1 to 4 cost 120 + 140
// + 160 = 420 instead of 110 + 120 + 160 = 390, so the bill must put it off until level 4 needs
// it.
TEST(GearBill, LevelsAreBoughtAtTheFewestStarsAndItemsOnce) {
    const economy::Catalogue catalogue = smallCatalogue();
    content::BudgetRules rules;
    rules.catalogue = &catalogue;
    // Level 1 -> 3 at 1 star: 100 + 10*1*1, 100 + 10*1*2; level 3 -> 4 needs the 2nd star:
    // 100 + 10*2*3. The coat worn at levels 2 and 3 is paid once (99 taken, 99.9 needed), the
    // rags are owned already.
    const ExpectedProgression p = progressionOf(
        {gear(1, "Oak", 1, 1, "Rags"), gear(2, "Oak", 3, 1, "Coat"), gear(3, "Oak", 4, 2, "Coat", "Hat")});
    const content::GearBill first = gearBill(p, 1, rules);
    // The Oak at level 1 with one star and the Rags are owned from the start, so there is nothing
    // to pay.
    EXPECT_EQ(first.paidGold, 0);
    const content::GearBill second = gearBill(p, 2, rules);
    EXPECT_EQ(second.paidGold, 110 + 120 + 99);
    // The price is a float; widening the same float keeps its rounding, where a plain 99.9 would
    // be a different double and fail the comparison.
    EXPECT_DOUBLE_EQ(second.listedGold, 110 + 120 + static_cast<double>(99.9f));
    const content::GearBill third = gearBill(p, 3, rules);
    // The bill is a running total: the 329 of level 2, then 160 for the bow and 40 for the hat,
    // 529 in all. The Coat is still worn but not charged again.
    EXPECT_EQ(third.paidGold, 110 + 120 + 160 + 99 + 40);
    // The second star's five fragments: none held, bought as five one-fragment lots of 3 gems.
    EXPECT_EQ(third.fragmentsSpent[0], 5);
    ASSERT_EQ(third.fragmentLots.size(), 1u);
    // An index into the catalogue's weapon parts, not a kind of bow.
    EXPECT_EQ(third.fragmentLots[0].part, 0u);
    EXPECT_EQ(third.fragmentLots[0].lots, 5);
    EXPECT_EQ(third.paidGem, 15);
}

TEST(GearBill, FragmentsEarnedPayForStarsBeforeAnyAreBought) {
    const economy::Catalogue catalogue = smallCatalogue();
    // Three levels each paying a fragment of the gem bow.
    std::vector<shell::CapaignReward> rewards(3);
    // The half gold shows that each reward is truncated by itself: three times 100 is 300, while
    // adding first would give 301.5 and leave 301.
    for (auto& r : rewards) {
        r.goldReward = 100.5f;
        r.weaponPartIdReward = 1;
    }
    content::BudgetRules rules;
    rules.catalogue = &catalogue;
    rules.rewards = &rewards;
    rules.purse.gold = 40;
    rules.purse.gem = 9;
    rules.purse.fragmentsOfBounceBow = 1;
    rules.goldPerCoin = 5;
    // The gem bow's first star (5 fragments): 1 held + 3 earned, one bought as a lot of 2.
    const ExpectedProgression p =
        progressionOf({gear(1, "Oak", 1, 1), gear(2, "Oak", 1, 1), gear(3, "Oak", 1, 1), gear(4, "Glass", 2, 1)}, 2);
    // Asking for level 4 counts the rewards of levels 1 to 3. The gold is 40 held, 300 from
    // rewards and 30 from coins (3 levels x 2 coins x 5 gold), 370 in all.
    const content::Earnings earned = content::earningsBefore(p, 4, rules);
    EXPECT_EQ(earned.gold, 40 + 3 * 100 + 3 * 2 * 5) << "rewards truncated, coins of three levels won";
    EXPECT_EQ(earned.gem, 9);
    EXPECT_EQ(earned.fragments[static_cast<std::size_t>(economy::TypeWeapon::BounceBow)], 4);
    const content::GearBill bill = gearBill(p, 4, rules);
    // This counts fragments used, not bought: 4 were there and the lot adds 2, so one of the 6 is
    // left over.
    EXPECT_EQ(bill.fragmentsSpent[1], 5);
    ASSERT_EQ(bill.fragmentLots.size(), 1u);
    EXPECT_EQ(bill.fragmentLots[0].lots, 1);
    // One lot (4 gems) and its level 1 -> 2 at 1 star: 2 + 1*1*1 gems.
    EXPECT_EQ(bill.paidGem, 4 + 3);
    // The bow's own currency pays for its levels, and the Oak never leaves level 1, so no gold is
    // spent.
    EXPECT_EQ(bill.paidGold, 0);
}

TEST(ExpectedProgressionFile, IsRefusedWhereItNamesWhatTheCatalogueLacks) {
    const economy::Catalogue catalogue = smallCatalogue();
    // Fills levels 2 to the last with entries that are valid, so that a refusal can only come from
    // the first entry under test.
    const auto fileWith = [](const std::string& firstLevel) {
        std::string levels = firstLevel;
        for (int n = 2; n <= shell::kCampaignLevelCount; ++n) {
            levels += ",{\"level\":" + std::to_string(n) +
                      ",\"bow\":\"Oak\",\"bowLevel\":1,\"bowStars\":1,\"gold\":0,\"gem\":0}";
        }
        return "{\"headShotCoinsPerLevel\":1,\"levels\":[" + levels + "]}";
    };
    struct Case {
        std::string firstLevel;
        std::string error;  // empty: taken
    };
    // The first two bowLevel values around the cap, 3 taken and 4 refused, pin maxLevel x stars at
    // one star. The Hat and the Coat both exist in the catalogue, but are named for the wrong
    // slot, so a lookup across both lists would wrongly accept them.
    const Case cases[] = {
        {R"({"level":1,"bow":"Oak","bowLevel":3,"bowStars":1,"clothes":"Coat","head":"Hat","gold":0,"gem":0})", ""},
        {R"({"level":1,"bow":"Elm","bowLevel":1,"bowStars":1,"gold":0,"gem":0})",
         "p.json: levels[0].bow: \"Elm\" is not a bow of the catalogue"},
        {R"({"level":1,"bow":"Oak","bowLevel":4,"bowStars":1,"gold":0,"gem":0})",
         "p.json: levels[0].bowLevel: must be between the catalogue's level (1) and maxLevel x stars (3)"},
        {R"({"level":1,"bow":"Oak","bowLevel":1,"bowStars":4,"gold":0,"gem":0})",
         "p.json: levels[0].bowStars: must be between 1 and the bow's maxStars (3)"},
        {R"({"level":1,"bow":"Oak","bowLevel":1,"bowStars":1,"clothes":"Hat","gold":0,"gem":0})",
         "p.json: levels[0].clothes: \"Hat\" is not a clothes item of the catalogue"},
        {R"({"level":1,"bow":"Oak","bowLevel":1,"bowStars":1,"head":"Coat","gold":0,"gem":0})",
         "p.json: levels[0].head: \"Coat\" is not a head item of the catalogue"},
        {R"({"level":2,"bow":"Oak","bowLevel":1,"bowStars":1,"gold":0,"gem":0})", "p.json: levels[0].level: "},
    };
    for (const Case& c : cases) {
        const auto load = parseExpectedProgression(fileWith(c.firstLevel), "p.json", &catalogue);
        if (c.error.empty()) {
            EXPECT_TRUE(load.progression) << load.error;
            continue;
        }
        EXPECT_FALSE(load.progression) << c.error;
        // Searching backwards from position 0 can only match at the very start, so the expected
        // text is a prefix. The case with the wrong level number relies on this and leaves the
        // rest of its message open.
        EXPECT_EQ(load.error.rfind(c.error, 0), 0u) << load.error;
    }
    // The healers carried are optional, and a count when stated.
    const std::string oak = R"({"level":1,"bow":"Oak","bowLevel":1,"bowStars":1,"gold":0,"gem":0})";
    const std::string withHealers = fileWith(oak);
    const auto carrying = [&](const std::string& count) {
        // Dropping the opening brace of the valid file lets the new field be put in front of its
        // first one.
        return parseExpectedProgression("{\"healersCarried\":" + count + "," + withHealers.substr(1), "p.json", &catalogue);
    };
    // An absent field stays unset, which is not the same as carrying zero healers.
    EXPECT_FALSE(parseExpectedProgression(withHealers, "p.json", &catalogue).progression->healersCarried);
    EXPECT_EQ(carrying("1").progression->healersCarried, 1);
    EXPECT_EQ(carrying("-1").error, "p.json: healersCarried: must be between 0 and 1000");
    EXPECT_EQ(carrying("\"two\"").error, "p.json: healersCarried: must be a whole number");
    const auto short_ = parseExpectedProgression(R"({"headShotCoinsPerLevel":1,"levels":[]})", "p.json", &catalogue);
    EXPECT_EQ(short_.error, "p.json: levels: must hold the gear of every campaign level (25)");
}

}  // namespace
