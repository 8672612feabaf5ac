// Buying on the real wardrobe of the main menu: the confirmation pop-up as it is filled, the
// purse paying the whole part of the price, the item owned and saved, the spending goals moving;
// a purse that is short gets the notice and nothing changes; presses twice pay once.

#include "persistence/commit_fault_runs.h"
#include "persistence/save_folder.h"
#include "wardrobe_world.h"

namespace {

using namespace platform;
using progress::GoalTypeAchievement;
using progress::GoalTypeDaily;

class WardrobePurchase : public wardrobetest::WardrobeWorld {};

TEST_F(WardrobePurchase, ABoughtItemIsPaidOwnedSavedAndMovesTheSpendingGoals) {
    struct Case {
        const char* what;
        bool heads;
        int index;
        int gold;
        int gems;
        const char* price;        // as the box and the pop-up show it
        const char* description;  // on the pop-up
        int goldAfter;
        int gemsAfter;
    };
    // Entry prices from the shipped catalogue: head 0 400 gold, clothes 5 699.9 gold, head 6 25 gems.
    const Case cases[] = {
        {"a head item for gold", true, 0, 500, 10, "400", "Block1Hits", 100, 10},
        {"clothes priced with a fraction cost its whole part", false, 5, 700, 10, "699.9", "Health increased by25", 1, 10},
        {"a price equal to the purse can be paid", true, 6, 500, 25, "25", nullptr, 500, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startApp();
        loadMenu();
        purse().gold = c.gold;
        purse().gem = c.gems;
        ASSERT_FALSE(entry(c.heads, c.index).WasOwned);
        press(button("Home/playerUI/Outfit"));
        frames(2);
        if (!c.heads) {
            press(screenButton("btnClothes"));
            frames(1);
        }
        EXPECT_EQ(boxText(c.heads, c.index, "btnBuy/txtPrice"), c.price);
        EXPECT_FALSE(boxShows(c.heads, c.index, "btnEquip"));
        const bool gem = entry(c.heads, c.index).typePrice == economy::TypePrice::gem;
        const int spendGoldBefore = questProgress(GoalTypeDaily::SpendGold);
        const int spendGoldsBefore = achievementProgress(GoalTypeAchievement::spendGolds);
        const int spendGemBefore = questProgress(GoalTypeDaily::SpendGem);
        const int spendGemsBefore = achievementProgress(GoalTypeAchievement::SpendGem);
        const int buyItemBefore = questProgress(GoalTypeDaily::BuyItem);

        EXPECT_TRUE(clickFirst(press(boxButton(c.heads, c.index, "btnBuy"))));
        frames(1);
        shell::NotifUI* pop = notif();
        ASSERT_NE(pop, nullptr);
        EXPECT_EQ(text(pop->txtTitle), "CONFIRM");
        EXPECT_EQ(text(pop->txtName), entry(c.heads, c.index).name);
        EXPECT_TRUE(shows(pop->imgBGItem) && shows(pop->txtName) && shows(pop->imgTypePrice));
        const std::string description =
            c.description ? c.description
                          : (c.heads ? economy::headDescription(entry(true, c.index))
                                     : economy::clothesDescription(entry(false, c.index)));
        EXPECT_EQ(text(pop->txtDescriptions), description);
        EXPECT_EQ(text(pop->txtPrice), c.price);
        EXPECT_FALSE(previewFigureShown(c.heads)) << "the tab's figure hides behind the pop-up";

        const auto heard = press(pop->btnBuy.get());
        EXPECT_EQ(clicks(), 1);
        frames(1);
        EXPECT_EQ(openNotifs(), 0);
        EXPECT_TRUE(previewFigureShown(true) && previewFigureShown(false));
        EXPECT_TRUE(entry(c.heads, c.index).WasOwned);
        EXPECT_FALSE(entry(c.heads, c.index).WasEquiped);
        EXPECT_EQ(purse().gold, c.goldAfter);
        EXPECT_EQ(purse().gem, c.gemsAfter);
        EXPECT_FALSE(boxShows(c.heads, c.index, "btnBuy"));
        EXPECT_TRUE(boxShows(c.heads, c.index, "btnEquip"));
        EXPECT_EQ(boxText(c.heads, c.index, "btnEquip/Label"), "Equip");

        const int goldPaid = c.gold - c.goldAfter;
        const int gemsPaid = c.gems - c.gemsAfter;
        EXPECT_EQ(questProgress(GoalTypeDaily::SpendGold) - spendGoldBefore, goldPaid * questCount(GoalTypeDaily::SpendGold));
        EXPECT_EQ(achievementProgress(GoalTypeAchievement::spendGolds) - spendGoldsBefore,
                  goldPaid * achievementCount(GoalTypeAchievement::spendGolds));
        EXPECT_EQ(questProgress(GoalTypeDaily::SpendGem) - spendGemBefore, gemsPaid * questCount(GoalTypeDaily::SpendGem));
        EXPECT_EQ(achievementProgress(GoalTypeAchievement::SpendGem) - spendGemsBefore,
                  gemsPaid * achievementCount(GoalTypeAchievement::SpendGem));
        EXPECT_EQ(questProgress(GoalTypeDaily::BuyItem), buyItemBefore) << "only the accessory shop counts purchases";
        EXPECT_GT(gem ? questCount(GoalTypeDaily::SpendGem) : questCount(GoalTypeDaily::SpendGold), 0);

        // A new start of the game finds the purchase.
        const std::string name = entry(c.heads, c.index).name;
        startApp();
        loadMenu();
        EXPECT_TRUE(entry(c.heads, c.index).WasOwned) << name;
        EXPECT_EQ(purse().gold, c.goldAfter);
        EXPECT_EQ(purse().gem, c.gemsAfter);
    }
}

TEST_F(WardrobePurchase, AShortPurseGetsTheNoticeAndNothingChanges) {
    struct Case {
        const char* what;
        int index;  // a head item
        int gold;
        int gems;
        const char* description;
    };
    const Case cases[] = {
        {"gold: 1200 asked, 1199 held", 1, 1199, 10, "Not Enought gold"},
        {"gems: 25 asked, 24 held", 6, 5000, 24, "Not Enought gem"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startApp();
        loadMenu();
        purse().gold = c.gold;
        purse().gem = c.gems;
        const auto filesBefore = persistence_test::saveFilesIn(*storage_);
        press(button("Home/playerUI/Outfit"));
        frames(2);
        auto* price = find(boxPath(true, c.index, "btnBuy/txtPrice").c_str())->getComponent<ui::Label>();
        auto* cheap = find(boxPath(true, 0, "btnBuy/txtPrice").c_str())->getComponent<ui::Label>();
        EXPECT_NE(price->color(), cheap->color()) << "a price that cannot be paid shows as such";

        press(boxButton(true, c.index, "btnBuy"));
        frames(1);
        shell::NotifUI* pop = notif();
        ASSERT_NE(pop, nullptr);
        EXPECT_EQ(text(pop->txtTitle), "NOTICE");
        EXPECT_EQ(text(pop->txtDescriptions), c.description);
        EXPECT_EQ(text(pop->txtPrice), "OK");
        EXPECT_FALSE(shows(pop->imgBGItem));
        EXPECT_FALSE(shows(pop->txtName));
        EXPECT_FALSE(shows(pop->imgTypePrice));
        press(pop->btnBuy.get());
        frames(1);
        EXPECT_EQ(openNotifs(), 0);
        EXPECT_TRUE(previewFigureShown(true));
        EXPECT_FALSE(entry(true, c.index).WasOwned);
        EXPECT_EQ(purse().gold, c.gold);
        EXPECT_EQ(purse().gem, c.gems);
        EXPECT_TRUE(boxShows(true, c.index, "btnBuy"));
        EXPECT_TRUE(persistence_test::saveFilesIn(*storage_) == filesBefore) << "a refused purchase writes nothing";
    }
}

TEST_F(WardrobePurchase, APurseEmptiedWhileTheConfirmationIsOpenPaysNothing) {
    loadMenu();
    purse().gold = 500;
    press(button("Home/playerUI/Outfit"));
    frames(2);
    press(boxButton(true, 0, "btnBuy"));  // 400 gold
    frames(1);
    ASSERT_NE(notif(), nullptr);
    EXPECT_EQ(text(notif()->txtTitle), "CONFIRM");
    purse().AddGold(-200);  // spent elsewhere meanwhile
    press(notif()->btnBuy.get());
    frames(1);
    EXPECT_EQ(openNotifs(), 0);
    EXPECT_FALSE(entry(true, 0).WasOwned);
    EXPECT_EQ(purse().gold, 300);
}

TEST_F(WardrobePurchase, PressesTwiceOpenOnePopUpAndPayOnce) {
    loadMenu();
    purse().gold = 5000;
    press(button("Home/playerUI/Outfit"));
    frames(2);
    press(boxButton(true, 0, "btnBuy"));
    press(boxButton(true, 0, "btnBuy"));
    frames(1);
    EXPECT_EQ(openNotifs(), 1);
    ui::Button* confirm = notif()->btnBuy.get();
    confirm->press();
    confirm->press();  // the same frame, before the pop-up is gone
    frames(1);
    EXPECT_EQ(openNotifs(), 0);
    EXPECT_TRUE(entry(true, 0).WasOwned);
    EXPECT_EQ(purse().gold, 4600);
}

// Killed (or failing) at any storage step of a purchase, a new start finds the purse and the
// items both as before or both as after: never the money spent and the item missing, nor the
// item owned and the money kept. One test per way a step goes wrong, so they run side by side.
class WardrobePurchaseFaults : public WardrobePurchase, public ::testing::WithParamInterface<persistence_test::FaultMode> {};

TEST_P(WardrobePurchaseFaults, APurchaseIsAllOrNothingWhereverItsSavingIsInterrupted) {
    persistence_test::FaultScript script;
    script.prepare = [&] {
        startApp();
        loadMenu();
        purse().AddGold(1000);
        press(button("Home/playerUI/Outfit"));
        frames(2);
        press(boxButton(true, 0, "btnBuy"));
        frames(1);
    };
    script.act = [&] { notif()->btnBuy->press(); };
    // A new start of the game: it first settles the save folder, as the app does.
    script.restart = [&] {
        EXPECT_FALSE(persistence::openSaveFolder(*storage_));
        startApp();
        loadMenu();
    };
    std::size_t changed = 0;
    const int steps = persistence_test::runAtEveryFault(
        [&]() -> Storage& { return *storage_; }, script, [&](const persistence_test::FaultRun& run) {
            changed = persistence_test::changedFiles(run.before, run.after).size();
            persistence_test::expectAllOrNothing(*storage_, run);
            persistence_test::expectTidyFolder(*storage_);
            // What a new start makes of the files agrees with itself.
            const bool owned = entry(true, 0).WasOwned;
            EXPECT_EQ(purse().gold, owned ? 1100 : 1500);
        },
        GetParam());
    EXPECT_GT(steps, 0);
    EXPECT_GE(changed, 2u) << "the items and the purse at least";
}

INSTANTIATE_TEST_SUITE_P(EveryFaultMode, WardrobePurchaseFaults, ::testing::ValuesIn(persistence_test::kEveryFaultMode),
                         persistence_test::faultModeTestName);

}  // namespace
