// The shop's chest tab as the menu shows it: the tabs, the free chest through a whole round of
// advertisement, opening and live cool-down (and the advertisements that fail or are closed
// early), the gem chests with their prices, the staggered reveal of one and of ten rewards,
// open again and claim, ten-chest rolls replayed by the seed and kept across a new start, and
// each kind of reward paid into its own count and saved.

#include "shop/shop_world.h"

#include "content/shop/item_reward_controller.h"
#include "content/shop/shop_settings.h"
#include "content/shop/treasure_controller.h"
#include "platform/ui/text_format.h"

namespace {

using namespace platform;
using shoptest::ShopWorld;

// Fixture for the chest tab. It reads the shop settings file itself, so expected prices and waits
// come from the data and the tests keep holding when a designer retunes them.
class ChestTabTest : public ShopWorld {
protected:
    void SetUp() override {
        ShopWorld::SetUp();
        auto load = content::loadShopSettings(assetPath(content::kShopSettingsFile));
        // A fatal failure in SetUp makes the test framework skip the test body, so settings_ is
        // never used unloaded.
        ASSERT_TRUE(load.settings) << load.error;
        settings_ = *load.settings;
    }
    // Which of the free chest's buttons shows.
    std::string freeState() {
        // Joins the names of all visible buttons with a plus sign, as in "btnWatchAds+btnTime".
        // Comparing the result with one name therefore also proves that the other two are hidden;
        // an empty string means none shows.
        std::string on;
        for (const char* b : {"btnWatchAds", "btnOpenTreasure", "btnTime"}) {
            if (shown(std::string("Card/treansureUI/FreeChest/") + b)) on += (on.empty() ? "" : "+") + std::string(b);
        }
        return on;
    }
    // Needs an advertisement already loaded, so callers let half a second pass after opening the
    // shop; the simulated load takes a tenth. The two frames at the end let the game take in the
    // reward.
    void watchTreasureAd() {
        press(button("Card/treansureUI/FreeChest/btnWatchAds"));
        ASSERT_TRUE(adService_->showing()) << "the advertisement was loaded and shows";
        ASSERT_TRUE(adService_->watchToEnd());
        frames(2);
    }
    int rewardsShown() { return static_cast<int>(opening().lstItemReward.size()); }
    content::TreaSureController* chest() { return opening().currentChest(); }
    // Lets the opening run until its buttons show.
    void untilButtons() {
        // Gives up after 1000 frames, 20 seconds of game time, so an opening that gets stuck fails
        // the test and does not hang it.
        for (int i = 0; i < 1000 && chest() && !chest()->WasShowButtonGround; ++i) frames(1);
        ASSERT_TRUE(chest() && chest()->WasShowButtonGround);
    }
    // Path of the button group of the chest being opened, for example
    // "TreasureReward/open10Treasure/Treasure3/btnGroundOpen10". It reads the current chest, so
    // call it only while an opening is on screen.
    std::string group(bool ten) {
        return "TreasureReward/" + std::string(ten ? "open10Treasure" : "open1Treasure") + "/Treasure" +
               std::to_string(chest()->idTreasure) + "/" + (ten ? "btnGroundOpen10" : "btnGroundOpen1");
    }

    content::ShopSettings settings_;
};

TEST_F(ChestTabTest, TheShopOpensOnTheChestTabAndEachTabButtonSwitchesWithAClick) {
    openShop();
    EXPECT_TRUE(shown("Card/treansureUI"));
    EXPECT_FALSE(shown("Card/accessoriesUI"));
    // The button of the tab on show is disabled, and the switch below must enable it again while
    // disabling the other.
    EXPECT_FALSE(button("Card/btnTreansure")->isInteractable());
    const auto heard = press(button("Card/btnAccessories"));
    frames(1);
    EXPECT_TRUE(clickFirst(heard));
    EXPECT_FALSE(shown("Card/treansureUI"));
    EXPECT_TRUE(shown("Card/accessoriesUI"));
    EXPECT_FALSE(button("Card/btnAccessories")->isInteractable());
    EXPECT_TRUE(button("Card/btnTreansure")->isInteractable());
    press(button("Card/btnTreansure"));
    frames(1);
    EXPECT_TRUE(shown("Card/treansureUI"));
    press(button("Card/Close"));
    // closes_ is raised by the callback handed to the shop panel and set back to 0 by each
    // startShop().
    EXPECT_EQ(closes_, 1);
}

TEST_F(ChestTabTest, TheFreeChestGoesFromWatchToOpenToItsLiveCoolDownAndBack) {
    openShop();
    seconds(0.5);  // the advertisement's first load
    EXPECT_EQ(freeState(), "btnWatchAds");
    EXPECT_EQ(text("Card/treansureUI/GemChest2/btnOpen1/Price/txtPrice"),
              std::to_string(settings_.chest(2).gemNeedOpen1Treasure));
    EXPECT_EQ(text("Card/treansureUI/GemChest3/btnOpen10/Price/txtPrice"),
              std::to_string(settings_.chest(3).gemNeedOpen10Treasure));

    watchTreasureAd();
    EXPECT_TRUE(gm().IsGotRewardTreasure);
    EXPECT_EQ(freeState(), "btnOpenTreasure");
    const std::vector<int> before = counts(purse());
    press(button("Card/treansureUI/FreeChest/btnOpenTreasure"));
    // Both flags are checked before any frame runs: the press itself uses up the earned reward.
    EXPECT_FALSE(gm().IsGotRewardTreasure);
    EXPECT_FALSE(gm().IsRewardTreasureAdsLoaded);
    EXPECT_TRUE(shown("TreasureReward/open1Treasure"));
    EXPECT_FALSE(shown("TreasureReward/open10Treasure"));
    // Compared straight after the press, so the payment cannot be waiting for the reveal or for
    // the claim button.
    EXPECT_NE(counts(purse()), before) << "the chest's reward is paid as it opens";
    EXPECT_EQ(purse().gem, before[1]) << "the free chest costs no gems";
    // The box changes its buttons on a frame, not within the press.
    frames(1);
    EXPECT_EQ(freeState(), "btnTime");

    // The cool-down counts down in real time, also while the opening plays.
    const int coolDown = static_cast<int>(gm().timeLoadRewardTreasureAdsSet);
    seconds(1.0);
    // One second has passed on top of the frame above; asking for only 0.9 leaves room for
    // rounding.
    EXPECT_LT(gm().timeLoadRewardTreasureAds, coolDown - 0.9f);
    EXPECT_EQ(text("Card/treansureUI/FreeChest/btnTime"),
              platform::ui::formatCountdown(gm().timeLoadRewardTreasureAds));
    EXPECT_EQ(rewardsShown(), 1);
    untilButtons();
    EXPECT_TRUE(shown(group(false)));
    // A free chest cannot be opened again from the panel: the notice says so.
    press(button(group(false) + "/btnOpenAgain"));
    frames(1);
    EXPECT_EQ(notice(), "NOTICE / Not enought gem");
    closeNotice();
    press(button(group(false) + "/btnClaim"));
    frames(1);
    EXPECT_FALSE(shown("TreasureReward"));
    EXPECT_EQ(rewardsShown(), 0);

    // Casting the cool-down to int may have dropped a fraction of a second, and the extra second
    // covers it.
    seconds(coolDown + 1.0);
    EXPECT_EQ(freeState(), "btnWatchAds") << "the cool-down is over";
}

TEST_F(ChestTabTest, AnAdvertisementThatFailsOrIsClosedEarlyPaysNothingAndLeavesTheBoxUsable) {
    openShop();
    seconds(0.5);
    const std::vector<int> before = counts(purse());
    press(button("Card/treansureUI/FreeChest/btnWatchAds"));
    ASSERT_TRUE(adService_->showing());
    // Closed before its end, so the advertisement must earn no reward.
    ASSERT_TRUE(adService_->closeShowing());
    frames(2);
    EXPECT_FALSE(gm().IsGotRewardTreasure);
    EXPECT_EQ(freeState(), "btnWatchAds");
    // A press of the (hidden) open button before a reward was earned opens nothing.
    if (auto* b = button("Card/treansureUI/FreeChest/btnOpenTreasure")) b->gameObject().setActive(true);
    // The button was switched on by force just above, so what refuses the press must be the
    // missing reward and not the button being hidden.
    press(button("Card/treansureUI/FreeChest/btnOpenTreasure"));
    frames(1);
    EXPECT_EQ(counts(purse()), before);
    EXPECT_FALSE(shown("TreasureReward"));
    // A real opening clears this flag at once. It is still set here, so the refused press did not
    // start a cool-down.
    EXPECT_TRUE(gm().IsRewardTreasureAdsLoaded);

    // No advertisement to show: the press does nothing and the box stays as it was.
    adSettings_.fillEvery = 0;
    // The simulated service receives its settings when it is built, so the change takes effect
    // only with a new start. The folder is the same, and the purse therefore still equals the
    // counts taken before.
    startShop();
    openShop();
    seconds(0.5);
    press(button("Card/treansureUI/FreeChest/btnWatchAds"));
    frames(2);
    EXPECT_FALSE(adService_->showing());
    EXPECT_EQ(freeState(), "btnWatchAds");
    EXPECT_EQ(counts(purse()), before);
    // The gem chests still open.
    purse().AddGem(settings_.chest(2).gemNeedOpen1Treasure - purse().gem);
    press(button("Card/treansureUI/GemChest2/btnOpen1"));
    EXPECT_EQ(purse().gem, 0);
    EXPECT_TRUE(shown("TreasureReward/open1Treasure"));
}

TEST_F(ChestTabTest, GemsExactlyAtThePriceOpenOneChestAndThenTheOpenAgainButtonSaysTooFew) {
    openShop();
    const content::ChestKindSettings& kind2 = settings_.chest(2);
    // Adding the difference between the target and the present balance brings the purse to exactly
    // the price, whatever the player started with. With 25 gems and a price of 90 it adds 65.
    purse().AddGem(kind2.gemNeedOpen1Treasure - purse().gem);
    progress::QuestGoal* spendQuest = quest(progress::GoalTypeDaily::SpendGem);
    progress::AchievementGoal* spendAchievement = achievement(progress::GoalTypeAchievement::SpendGem);
    ASSERT_TRUE(spendQuest && spendAchievement);
    // Read after the gems are topped up, so the growth checked below comes from the spending
    // alone.
    const int questBefore = spendQuest->currentAmount;
    const int achievementBefore = spendAchievement->currentAmount;
    press(button("Card/treansureUI/GemChest2/btnOpen1"));
    EXPECT_EQ(purse().gem, 0);
    // The goals advance by the number of gems spent, not by one for each purchase.
    EXPECT_EQ(spendQuest->currentAmount, questBefore + kind2.gemNeedOpen1Treasure);
    EXPECT_EQ(spendAchievement->currentAmount, achievementBefore + kind2.gemNeedOpen1Treasure);
    untilButtons();
    EXPECT_EQ(text(group(false) + "/btnOpenAgain/Price/txtPrice"), std::to_string(kind2.gemNeedOpen1Treasure));
    // The purse now holds no gems, so the second opening must be refused with every count
    // unchanged.
    const std::vector<int> before = counts(purse());
    press(button(group(false) + "/btnOpenAgain"));
    frames(1);
    EXPECT_EQ(notice(), "NOTICE / Not enought gem");
    EXPECT_EQ(counts(purse()), before);
    closeNotice();
    EXPECT_EQ(notice(), "");
}

TEST_F(ChestTabTest, APressWhileShortPaysNothingAndOpensNothing) {
    openShop();
    const struct {
        const char* path;
        int price;
    } cases[] = {{"Card/treansureUI/GemChest2/btnOpen1", settings_.chest(2).gemNeedOpen1Treasure},
                 {"Card/treansureUI/GemChest2/btnOpen10", settings_.chest(2).gemNeedOpen10Treasure},
                 {"Card/treansureUI/GemChest3/btnOpen1", settings_.chest(3).gemNeedOpen1Treasure},
                 {"Card/treansureUI/GemChest3/btnOpen10", settings_.chest(3).gemNeedOpen10Treasure}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // One gem below the price is the closest case that must still be refused.
        purse().AddGem(c.price - 1 - purse().gem);
        const std::vector<int> before = counts(purse());
        EXPECT_TRUE(clickFirst(press(button(c.path))));
        frames(1);
        EXPECT_EQ(notice(), "NOTICE / Not enought gem");
        EXPECT_EQ(counts(purse()), before);
        EXPECT_FALSE(shown("TreasureReward"));
        // Closes the notice before the next case; left open, it would satisfy that case's check
        // even if its own press showed none.
        closeNotice();
    }
}

// Uses tap() rather than press(): a tap goes to a position on the screen and lands on whatever
// lies on top there, while press() is handed the button itself.
TEST_F(ChestTabTest, ASecondTapOnAnOpenButtonLandsOnTheOpeningPanelAndPaysOnce) {
    openShop();
    const int price = settings_.chest(2).gemNeedOpen1Treasure;
    // Enough for three openings, so a second charge would be affordable and would show as one
    // price left, not two.
    purse().AddGem(3 * price - purse().gem);
    tap("Card/treansureUI/GemChest2/btnOpen1");
    EXPECT_EQ(purse().gem, 2 * price);
    tap("Card/treansureUI/GemChest2/btnOpen1");
    EXPECT_EQ(purse().gem, 2 * price) << "the panel covers the box";
}

TEST_F(ChestTabTest, TenChestsRevealTenRewardsApartThenTheirButtonsAndOpenAgainChargesOnceMore) {
    openShop();
    const content::ChestKindSettings& kind3 = settings_.chest(3);
    // Exactly two openings of ten: the first leaves one price, open again leaves zero.
    purse().AddGem(2 * kind3.gemNeedOpen10Treasure - purse().gem);
    press(button("Card/treansureUI/GemChest3/btnOpen10"));
    EXPECT_EQ(purse().gem, kind3.gemNeedOpen10Treasure);
    EXPECT_TRUE(shown("TreasureReward/open10Treasure"));
    EXPECT_FALSE(shown("TreasureReward/open1Treasure"));
    ASSERT_NE(chest(), nullptr);
    // All ten rewards are fixed when the chest opens; the waits below only govern when each is
    // shown.
    EXPECT_EQ(chest()->rewards.size(), 10u);
    EXPECT_EQ(rewardsShown(), 0) << "nothing shows before the chest's wait";
    // The extra 0.04 seconds is two frames of slack, small enough that the second reward is not
    // yet due.
    seconds(kind3.timeWaitInstantiateSet + 0.04);
    EXPECT_EQ(rewardsShown(), 1);
    seconds(kind3.timeWaitReward);
    EXPECT_EQ(rewardsShown(), 2) << "the next one a pause later";
    // Eight pauses bring the third to the tenth reward, and the ninth is spare.
    seconds(9 * kind3.timeWaitReward);
    EXPECT_EQ(rewardsShown(), 10);
    seconds(2.0);
    EXPECT_EQ(rewardsShown(), 10) << "never more than ten";
    untilButtons();
    EXPECT_TRUE(shown(group(true)));
    EXPECT_FALSE(shown("TreasureReward/open10Treasure/Treasure3/btnGroundOpen1"));
    EXPECT_EQ(text(group(true) + "/btnOpenAgain/Price/txtPrice"), std::to_string(kind3.gemNeedOpen10Treasure));

    // Kept only to compare addresses. Open again puts another chest in its place, so do not read
    // through this pointer afterwards.
    const content::TreaSureController* first = chest();
    press(button(group(true) + "/btnOpenAgain"));
    frames(1);
    EXPECT_EQ(purse().gem, 0);
    EXPECT_NE(chest(), first);
    // One frame after the press the ten old entries must be gone, and the new chest is still in
    // its first wait.
    EXPECT_EQ(rewardsShown(), 0) << "the last opening's rewards are gone";
}

TEST_F(ChestTabTest, ASingleChestShowsItsButtonsThreeTimesSoonerThanTen) {
    openShop();
    const content::ChestKindSettings& kind2 = settings_.chest(2);
    purse().AddGem(kind2.gemNeedOpen1Treasure + kind2.gemNeedOpen10Treasure - purse().gem);
    const auto framesToButtons = [&](const char* path) {
        press(button(path));
        int n = 0;
        // The limit of 2000 frames is 40 seconds of game time.
        while (chest() && !chest()->WasShowButtonGround && n < 2000) {
            frames(1);
            ++n;
        }
        // Claiming closes this opening so that the next measurement starts from the shop again.
        press(button(group(chest()->IsOpenTen) + "/btnClaim"));
        frames(1);
        return n;
    };
    const int one = framesToButtons("Card/treansureUI/GemChest2/btnOpen1");
    const int ten = framesToButtons("Card/treansureUI/GemChest2/btnOpen10");
    // The first wait in frames, at 50 frames a second. It is the same for one chest and for ten,
    // so it is taken off both before they are compared.
    const int wait = static_cast<int>(kind2.timeWaitInstantiateSet * 50.0f);
    // With a wait of 25 frames, for example, buttons after 75 frames for one chest mean 50 past
    // the wait, so ten chests should need 150 past it, 175 in all. Being a frame off for one chest
    // counts three times here, hence the tolerance of 3.
    EXPECT_NEAR(ten - wait, 3 * (one - wait), 3);
}

TEST_F(ChestTabTest, TenChestRollsReplayBySeedAndEveryRewardIsSavedAsPaid) {
    // Sets the gems to exactly one price, opens ten and returns the purse with the quantities
    // shown, so that two runs can be compared as a whole. Inside it the local list named shown
    // hides the fixture's shown().
    const auto openTen = [&] {
        openShop();
        purse().AddGem(settings_.chest(2).gemNeedOpen10Treasure - purse().gem);
        press(button("Card/treansureUI/GemChest2/btnOpen10"));
        // Long enough for all ten rewards to appear; the count of 10 below depends on it.
        seconds(5.0);
        std::vector<std::string> shown;
        for (const auto& entry : opening().lstItemReward) {
            auto* reward = entry->getComponent<content::ItemRewardController>();
            // A reward without its label still adds an entry, so the list length remains the
            // number of rewards shown.
            shown.push_back(reward && reward->numberOfItem ? reward->numberOfItem->text() : "?");
        }
        return std::make_pair(counts(purse()), shown);
    };
    const auto first = openTen();
    EXPECT_EQ(first.second.size(), 10u);
    // A new start over the same folder finds what the opening paid.
    startShop();
    EXPECT_EQ(counts(purse()), first.first);

    // From the same start and seed, the same ten rewards; another seed rolls others.
    freshFolder();
    startShop();
    // The folder has to be emptied first: over the old one the purse would already hold the first
    // payout, and the counts would differ even with equal rolls.
    EXPECT_EQ(openTen(), first);
    freshFolder();
    startShop(shoptest::kSeed + 1);
    EXPECT_NE(openTen().first, first.first);
}

}  // namespace

namespace {

TEST_F(ChestTabTest, EachRewardKindIsPaidIntoItsCountAndSaved) {
    using Kind = content::ChestReward::Kind;
    struct Case {
        const char* what;
        content::ChestReward reward;
        std::size_t field;  // in counts(): gold 0, gem 1, fragments 2-8, arrows 9-14, boosters 15-17
    };
    // Entry 2 of the shipped boosters is the shield, arrow 1 the fire arrow, fragment lot 0 the basic bow's.
    const Case cases[] = {{"gold", {Kind::Gold, 0, 500, ""}, 0},
                          {"a booster", {Kind::Booster, 2, 2, ""}, 16},
                          {"arrows", {Kind::Arrow, 1, 5, ""}, 9},
                          {"fragments", {Kind::WeaponPart, 0, 3, ""}, 2}};
    // The field numbers in the cases hold only while these entries keep their types, so a
    // reordered catalogue stops the test here with a clear cause.
    ASSERT_EQ(items().arrBoosters[2].typeAccessories, economy::TypeAccessories::Shield);
    ASSERT_EQ(items().arrArrows[1].typeAccessories, economy::TypeAccessories::FireArrow);
    ASSERT_EQ(items().arrWeaponParts[0].typeAccessories, economy::TypeAccessories::BasicBowPart);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken anew for each case, since the payments pile up in the same save. Comparing the
        // whole list also catches a reward paid into a wrong count.
        std::vector<int> expected = counts(purse());
        expected[c.field] += c.reward.count;
        content::payChestReward(purse(), c.reward);
        EXPECT_EQ(counts(purse()), expected);
        // Nothing asks for a save between the payment and this new start, so paying must store the
        // purse by itself.
        startShop();
        EXPECT_EQ(counts(purse()), expected) << "saved";
    }
}

}  // namespace
