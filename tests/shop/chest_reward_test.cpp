// One chest reward on a stand-in catalogue: the odds thresholds, never the gold lot as a
// booster nor the plain arrow, the gold shown with the gold lot's icon, the quantities of
// each kind, the same rolls for the same seed; and the designer file's refusals.

#include "content/shop/chest_reward.h"
#include "content/shop/shop_settings.h"
#include "economy/managers_world.h"
#include "platform/core/random.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using content::ChestReward;

// Gives each entry an icon made of its list name and its index, so a test can read from a reward's
// icon which entry it came from: "booster-2" can only be arrBoosters[2].
economy::Catalogue catalogue() {
    economy::Catalogue c = managers_test::smallCatalogue();
    for (std::size_t i = 0; i < c.arrBoosters.size(); ++i) c.arrBoosters[i].icon = "booster-" + std::to_string(i);
    for (std::size_t i = 0; i < c.arrArrows.size(); ++i) c.arrArrows[i].icon = "arrow-" + std::to_string(i);
    for (std::size_t i = 0; i < c.arrWeaponParts.size(); ++i) c.arrWeaponParts[i].icon = "part-" + std::to_string(i);
    return c;
}

// Only the two thresholds vary. The four quantities are all different, so a reward carrying the
// count of another kind fails its check.
content::ChestKindSettings odds(int percen1, int percen2) {
    content::ChestKindSettings s;
    s.percen1 = percen1;
    s.percen2 = percen2;
    s.numberOfGold = 500;
    s.numberOfBooster = 2;
    s.numberOfArrow = 5;
    s.numberOfWeaponPart = 3;
    return s;
}

TEST(ChestReward, EachKindComesAsOftenAsItsOddsSayWithItsQuantityAndNeverAForbiddenEntry) {
    const economy::Catalogue c = catalogue();
    struct Case {
        int percen1, percen2;
        // The shares fit a whole-number roll from 0 to 100 with both ends included, hence 101
        // outcomes. With 50/30, the values 0 to 50 give gold or a booster (51 of them), 51 to 80
        // give arrows (30), and 81 to 100 leave 20 for weapon parts.
        double goldOrBooster, arrows;  // expected shares of 101
    };
    const Case cases[] = {
        {50, 30, 51.0 / 101, 30.0 / 101}, {100, 0, 1.0, 0.0}, {0, 0, 1.0 / 101, 0.0}, {0, 100, 1.0 / 101, 100.0 / 101}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.percen1) + "/" + std::to_string(k.percen2));
        // Each case starts its own generator from the same seed, so its counts repeat exactly from
        // run to run and do not depend on the cases before it.
        platform::Random random(7);
        std::map<ChestReward::Kind, int> seen;
        const int rolls = 20000;
        for (int i = 0; i < rolls; ++i) {
            const ChestReward r = content::rollChestReward(random, c, odds(k.percen1, k.percen2));
            ++seen[r.kind];
            switch (r.kind) {
                case ChestReward::Kind::Gold:
                    EXPECT_EQ(r.count, 500);
                    // The gold lot is entry 0 of the boosters. Gold borrows its icon, and this is
                    // why a booster's id must start at 1 below.
                    EXPECT_EQ(r.icon, "booster-0");
                    break;
                case ChestReward::Kind::Booster:
                    EXPECT_GE(r.id, 1);
                    EXPECT_LT(r.id, static_cast<int>(c.arrBoosters.size()));
                    EXPECT_EQ(r.count, 2);
                    EXPECT_EQ(r.icon, "booster-" + std::to_string(r.id));
                    break;
                case ChestReward::Kind::Arrow:
                    EXPECT_GE(r.id, 1);
                    EXPECT_LT(r.id, static_cast<int>(c.arrArrows.size()));
                    EXPECT_EQ(r.count, 5);
                    break;
                case ChestReward::Kind::WeaponPart:
                    // No lower bound of 1 here: entry 0 of the weapon parts is an ordinary reward,
                    // unlike the first booster and the first arrow.
                    EXPECT_LT(r.id, static_cast<int>(c.arrWeaponParts.size()));
                    EXPECT_EQ(r.count, 3);
                    EXPECT_TRUE(r.rare());
                    break;
            }
            // Stops at the first bad roll; otherwise one mistake could be reported thousands of
            // times over.
            if (HasFailure()) return;
        }
        // Reading a kind that never came up through operator[] yields 0, so the 100/0 case can ask
        // for its arrows without a separate check.
        const double goldOrBooster = (seen[ChestReward::Kind::Gold] + seen[ChestReward::Kind::Booster]) / double(rolls);
        // Over 20000 rolls the standard deviation of a share is at most about 0.0035, so 0.015
        // leaves room of more than four deviations.
        EXPECT_NEAR(goldOrBooster, k.goldOrBooster, 0.015);
        EXPECT_NEAR(seen[ChestReward::Kind::Arrow] / double(rolls), k.arrows, 0.015);
        // Only in the 100/0 case is every roll gold or a booster, so the gold share of all rolls
        // is also its share within that pair: about 8000 of 20000.
        if (k.goldOrBooster == 1.0) {
            // Of gold or a booster, four in ten are gold.
            EXPECT_NEAR(seen[ChestReward::Kind::Gold] / double(rolls), 0.4, 0.015);
        }
    }
}

TEST(ChestReward, TheSameSeedRollsTheSameRewards) {
    const economy::Catalogue c = catalogue();
    // Builds a new generator on each call, so two calls with one seed start from the same state.
    const auto roll = [&](std::uint64_t seed) {
        platform::Random random(seed);
        std::vector<std::pair<int, int>> out;
        for (int i = 0; i < 10; ++i) {
            const ChestReward r = content::rollChestReward(random, c, odds(50, 30));
            out.emplace_back(static_cast<int>(r.kind), r.id);
        }
        return out;
    };
    EXPECT_EQ(roll(3), roll(3));
    EXPECT_NE(roll(3), roll(4));
}

TEST(ShopSettings, ABadFileNamesTheField) {
    // The three chests have different prices and percen1 values, so each text replaced below
    // occurs once and hits the intended chest. Array index 1 in the messages is chest kind 2.
    const std::string good =
        R"({"chests":[)"
        R"({"gemNeedOpen1Treasure":0,"gemNeedOpen10Treasure":0,"percen1":60,"percen2":30,"numberOfGold":1,"numberOfBooster":1,"numberOfArrow":1,"numberOfWeaponPart":1,"timeWaitInstantiateSet":0.5,"timeWaitReward":0.2,"timeWaitShowButtonGroupSet":2},)"
        R"({"gemNeedOpen1Treasure":10,"gemNeedOpen10Treasure":90,"percen1":50,"percen2":30,"numberOfGold":1,"numberOfBooster":1,"numberOfArrow":1,"numberOfWeaponPart":1,"timeWaitInstantiateSet":0.5,"timeWaitReward":0.2,"timeWaitShowButtonGroupSet":2},)"
        R"({"gemNeedOpen1Treasure":20,"gemNeedOpen10Treasure":180,"percen1":40,"percen2":30,"numberOfGold":1,"numberOfBooster":1,"numberOfArrow":1,"numberOfWeaponPart":1,"timeWaitInstantiateSet":0.5,"timeWaitReward":0.2,"timeWaitShowButtonGroupSet":2}],)"
        R"("freeChestKind":1,"accessories":{"gemToRefeshShop":2,"smallLot":{"count":1,"price":3},"largeLot":{"count":2,"price":5},"smallLotChance":50}})";
    const auto ok = content::parseShopSettings(good, "shop.json");
    ASSERT_TRUE(ok.settings) << ok.error;
    // chest() counts kinds from 1, so kind 3 is the last array entry, priced at 180.
    EXPECT_EQ(ok.settings->chest(3).gemNeedOpen10Treasure, 180);
    const struct {
        const char* from;
        const char* to;
        const char* message;
    } cases[] = {
        {R"("percen1":50,"percen2":30)", R"("percen1":80,"percen2":30)",
         "chests[1].percen2: percen1 + percen2 must not pass 100"},
        {R"("gemNeedOpen1Treasure":10)", R"("gemNeedOpen1Treasure":-10)",
         "chests[1].gemNeedOpen1Treasure: must be between 0"},
        {R"("gemNeedOpen1Treasure":10,)", "", "chests[1].gemNeedOpen1Treasure"},
        {R"("gemToRefeshShop":2)", R"("gemToRefeshShop":-1)", "accessories.gemToRefeshShop: must be between 0"},
        {R"("freeChestKind":1)", R"("freeChestKind":4)", "freeChestKind: must be between 1 and 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        std::string spoiled = good;
        // A "from" text that no longer occurs in the good file makes find return npos and replace
        // throw, so edit both together. An empty "to" removes the field altogether, which tests a
        // missing field.
        spoiled.replace(spoiled.find(c.from), std::string(c.from).size(), c.to);
        const auto load = content::parseShopSettings(spoiled, "shop.json");
        EXPECT_FALSE(load.settings);
        // Looks for the message as a part of the error, so the wording after it, such as the upper
        // limit of a range, may change freely.
        EXPECT_NE(load.error.find(std::string("shop.json: ") + c.message), std::string::npos) << load.error;
    }
}

}  // namespace
