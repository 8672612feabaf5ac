// The free-rewards screen as the menu shows it: the gold and gem boxes through a whole round
// of watch, take and cool-down on the simulated advertising service, their limits, the
// advertisements that fail or are closed early, the daily bonus once per period, the counts
// kept across a restart and reset by a new period, and the menu's badge.

#include "goal_screens/goal_screens_world.h"

#include "persistence/save_system.h"
#include "shell/free_daily_box.h"
#include "shell/free_rewards_badge.h"

namespace {

using namespace platform;
using persistence::SaveSystem;

// Reads the free-rewards screen by the names of its parts and plays whole advertisement rounds on
// it. The helpers look objects up at each call, because startWorld() builds a new engine and new
// screens.
class FreeDailyPanelTest : public goalstest::GoalScreensWorld {
protected:
    static std::string box(const char* name, const char* part) { return std::string("Card/") + name + "/" + part; }
    // Which of a free box's buttons (or its limit note) is on the screen.
    std::string state(const char* name) {
        // Names of the shown parts are joined with a plus sign, so two parts on the screen at once
        // give something like "btnWatchAds+btnTime", which equals no expected value. One
        // comparison thus proves that the part is shown and that the others are not.
        std::string shownParts;
        for (const char* s : {"btnWatchAds", "btnTime", "btnGetReward", "MaxReward"}) {
            if (shown(*freeScreen_, box(name, s))) shownParts += (shownParts.empty() ? "" : "+") + std::string(s);
        }
        return shownParts;
    }
    std::string bonusState() {
        std::string shownParts;
        for (const char* s : {"btnTime", "btnGetReward"}) {
            if (shown(*freeScreen_, box("BonusBox", s))) shownParts += (shownParts.empty() ? "" : "+") + std::string(s);
        }
        return shownParts;
    }
    // The claim panel hangs under the menu's canvas, not under the free-rewards screen. Null means
    // that it is not there at all; a closed panel is still found.
    GameObject* bonusScreen() {
        Transform* at = engine_->find("MenuUI")->transform().find("GetDailyRewardUI");
        return at ? &at->gameObject() : nullptr;
    }
    // Watches the box's advertisement to its end; its reward arrives with the next frame.
    void watchAd(const char* name) {
        tap(*freeScreen_, box(name, "btnWatchAds"));
        // A fatal check inside a helper leaves only the helper. The test itself runs on, so later
        // failures may merely follow from this one.
        ASSERT_TRUE(service_->showing()) << "the advertisement was loaded and shows";
        ASSERT_TRUE(service_->watchToEnd());
        frames(1);
    }
    // The box's full round: watch, take, then wait for the cool-down and the next advertisement.
    void takeOne(const char* name, double coolDown) {
        watchAd(name);
        tap(*freeScreen_, box(name, "btnGetReward"));
        // The extra 31 seconds cover the game manager's 30-second check for missing advertisements
        // and the one second the simulated service takes to load. With a cool-down of 300 that
        // makes 331 seconds, or 1324 frames.
        seconds(coolDown + 31.0);
    }
};

TEST_F(FreeDailyPanelTest, ABoxGoesFromWatchToTakeToItsLiveCoolDownAndBack) {
    openFreeRewards();
    EXPECT_EQ(state("GoldBox"), "btnWatchAds");
    EXPECT_EQ(text(*freeScreen_, box("GoldBox", "txtCountReward")), "x" + std::to_string(free_.gold.countReward));
    EXPECT_EQ(text(*freeScreen_, box("GoldBox", "txtGetReward")), "Remained 0/" + std::to_string(free_.gold.maxReward));
    EXPECT_EQ(text(*freeScreen_, box("BonusBox", "txtReward")),
              "Ads Watched 0/" + std::to_string(free_.bonusMaxReward));
    seconds(1.0);  // the game manager's first loads finish

    watchAd("GoldBox");
    EXPECT_TRUE(gm().IsGotRewardGoldDaily);
    EXPECT_EQ(state("GoldBox"), "btnGetReward");
    // Read just before the tap, so that the difference is this reward alone.
    const int gold = purse().gold;
    tap(*freeScreen_, box("GoldBox", "btnGetReward"));
    EXPECT_EQ(purse().gold, gold + free_.gold.countReward);
    EXPECT_FALSE(gm().IsGotRewardGoldDaily);
    EXPECT_EQ(gm().timeGotGoldDaily, 1);
    EXPECT_EQ(text(*freeScreen_, box("GoldBox", "txtGetReward")), "Remained 1/" + std::to_string(free_.gold.maxReward));
    EXPECT_EQ(text(*freeScreen_, box("BonusBox", "txtReward")),
              "Ads Watched 1/" + std::to_string(free_.bonusMaxReward));
    EXPECT_EQ(state("GoldBox"), "btnTime");
    EXPECT_EQ(state("GemBox"), "btnWatchAds") << "the other box is not held up";

    // The cool-down counts down in real time while the screen shows (300 s for gold here).
    EXPECT_EQ(text(*freeScreen_, box("GoldBox", "btnTime")), "04:59");
    // This runs 240 frames of a quarter second. A remainder just under 300 seconds becomes one
    // just under 240, which shows as 03:59.
    seconds(60.0);
    EXPECT_EQ(text(*freeScreen_, box("GoldBox", "btnTime")), "03:59");
    engine_->setTimeScale(0.0f);
    seconds(60.0);
    EXPECT_EQ(text(*freeScreen_, box("GoldBox", "btnTime")), "02:59") << "a paused game does not stop it";
    engine_->setTimeScale(1.0f);
    // Together with the two waits of 60 seconds this makes the full 300, one of them spent with
    // the game's time scale at zero.
    seconds(180.0);
    EXPECT_EQ(state("GoldBox"), "btnWatchAds");

    // Read back from the save files instead of the game manager. The test never asks for a save,
    // so taking the reward must have written both the count and the purse.
    const auto daily = SaveSystem::LoadDailyReward();
    ASSERT_TRUE(daily);
    EXPECT_EQ(daily->timeGotGoldDailyReward, 1);
    const auto saved = SaveSystem::LoadCurrency();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->gold, gold + free_.gold.countReward) << "the purse and the count land together";
}

TEST_F(FreeDailyPanelTest, TheTakeButtonPressedTwicePaysOnce) {
    openFreeRewards();
    seconds(1.0);
    watchAd("GemBox");
    // The button is fetched once and pressed directly, because tap() runs two frames and refuses a
    // hidden button. Both presses thus arrive with no frame between them.
    ui::Button* take = button(*freeScreen_, box("GemBox", "btnGetReward"));
    const int gems = purse().gem;
    take->press();
    take->press();
    // And a stray call once it is hidden.
    freeScreen_->transform().find("Card/GemBox")->gameObject().getComponent<shell::FreeDailyBox>()->GetReward();
    // Three calls, one payment: the earned reward is used up by the first, and the others find
    // nothing to pay.
    EXPECT_EQ(purse().gem, gems + free_.gem.countReward);
    EXPECT_EQ(gm().timeGotGemDaily, 1);
}

TEST_F(FreeDailyPanelTest, AnAdvertisementNotLoadedOrClosedEarlyPaysNothingAndTheBoxStaysUsable) {
    // Opened by hand with a single frame, which leaves the world half a second old. The two frames
    // of openFreeRewards() and the two of a tap would use up the second that the first load takes.
    freeScreen_->setActive(true);
    frames(1);
    // Before the first load has finished (a second after the start) the watch button shows nothing.
    button(*freeScreen_, box("GoldBox", "btnWatchAds"))->press();
    frames(1);
    EXPECT_FALSE(service_->showing());
    EXPECT_EQ(state("GoldBox"), "btnWatchAds");

    seconds(1.0);
    tap(*freeScreen_, box("GoldBox", "btnWatchAds"));
    ASSERT_TRUE(service_->showing());
    ASSERT_TRUE(service_->closeShowing()) << "closed before its end";
    frames(1);
    EXPECT_FALSE(gm().IsGotRewardGoldDaily);
    EXPECT_EQ(state("GoldBox"), "btnWatchAds");
    // An advertisement closed early neither pays nor uses up one of the period's rewards.
    EXPECT_EQ(gm().timeGotGoldDaily, 0);

    // The closed advertisement is made anew and loaded by the game manager's next check.
    tap(*freeScreen_, box("GoldBox", "btnWatchAds"));
    EXPECT_FALSE(service_->showing()) << "not loaded yet";
    // Long enough for the 30-second check to come round and for the new load to take its second.
    seconds(31.0);
    const int gold = purse().gold;
    watchAd("GoldBox");
    tap(*freeScreen_, box("GoldBox", "btnGetReward"));
    EXPECT_EQ(purse().gold, gold + free_.gold.countReward);

    // A service that fills nothing: the button stays, nothing happens.
    SimulatedAdSettings empty = goalstest::adServiceSettings();
    // Starts from the usual test settings and changes only how often a request is filled, so the
    // missing advertisement is the one difference.
    empty.fillEvery = 0;
    service_->setSettings(empty);
    // Outlasts the 300-second gold cool-down and the load check after it. The watch button is back
    // by then, and only the unfilled request can explain why pressing it shows nothing.
    seconds(400.0);
    EXPECT_EQ(state("GoldBox"), "btnWatchAds");
    tap(*freeScreen_, box("GoldBox", "btnWatchAds"));
    EXPECT_FALSE(service_->showing());
    EXPECT_EQ(purse().gold, gold + free_.gold.countReward);
}

TEST_F(FreeDailyPanelTest, AtItsLimitABoxOffersNothingUntilTheNextPeriodWhileTheOtherStillPays) {
    // One below the limit, so a single real round through the screen reaches it.
    gm().timeGotGoldDaily = free_.gold.maxReward - 1;
    openFreeRewards();
    seconds(1.0);
    // Waits out the whole cool-down, so it is the limit and not a running count that keeps the
    // watch button away.
    takeOne("GoldBox", 300.0);
    EXPECT_EQ(state("GoldBox"), "MaxReward");
    EXPECT_EQ(text(*freeScreen_, box("GoldBox", "btnTime")), "") << "no count-down at the limit";
    EXPECT_EQ(text(*freeScreen_, box("GoldBox", "txtGetReward")),
              "Remained " + std::to_string(free_.gold.maxReward) + "/" + std::to_string(free_.gold.maxReward));
    EXPECT_EQ(state("GemBox"), "btnWatchAds");
    const int gems = purse().gem;
    watchAd("GemBox");
    tap(*freeScreen_, box("GemBox", "btnGetReward"));
    EXPECT_EQ(purse().gem, gems + free_.gem.countReward);
}

TEST_F(FreeDailyPanelTest, ACoolDownShowsMinutesAndSecondsRoundedDown) {
    struct Case {
        float left;
        const char* shown;
    };
    // The fraction is dropped, not rounded: 90.5 seconds are one minute and 30.5, shown as 01:30,
    // and 59.99 stays 00:59 instead of turning into 01:00. The third case needs a leading zero in
    // both halves.
    const Case cases[] = {{90.5f, "01:30"}, {59.99f, "00:59"}, {247.0f, "04:07"}};
    openFreeRewards();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // The box shows its count-down only while its advertisement counts as not loaded; the time
        // left set below would not be enough by itself.
        gm().IsRewardGemDailyLoaded = false;
        // Set between frames: the game manager takes a quarter second off before the box reads it.
        gm().timeLoadRewardGemDaily = c.left + 0.25f;
        frames(1);
        EXPECT_EQ(state("GemBox"), "btnTime");
        EXPECT_EQ(text(*freeScreen_, box("GemBox", "btnTime")), c.shown);
    }
}

TEST_F(FreeDailyPanelTest, TheDailyBonusOpensAfterEnoughAdvertisementsAndPaysOncePerPeriod) {
    // Guards the numbers used below: two gold and two gem rewards make 4, and one more gold round
    // reaches 5. If the shipped limit changes, the test stops here instead of failing further
    // down.
    ASSERT_EQ(free_.bonusMaxReward, 5) << "three gold and two gem rewards reach it";
    gm().timeGotGoldDaily = 2;
    gm().timeGotGemDaily = 2;
    openFreeRewards();
    EXPECT_EQ(bonusState(), "btnTime");
    EXPECT_EQ(text(*freeScreen_, box("BonusBox", "txtReward")), "Ads Watched 4/5");
    seconds(1.0);
    // With no cool-down added only the 31 spare seconds pass. Gold's 300 are still running, so the
    // bonus must open without waiting for them.
    takeOne("GoldBox", 0.0);
    EXPECT_EQ(text(*freeScreen_, box("BonusBox", "txtReward")), "Ads Watched 5/5");
    EXPECT_EQ(bonusState(), "btnGetReward");

    GameObject* panel = bonusScreen();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->activeSelf());
    tap(*freeScreen_, box("BonusBox", "btnGetReward"));
    EXPECT_TRUE(panel->activeSelf());
    const int gold = purse().gold, gems = purse().gem;
    ui::Button* claim = button(*panel, "Card/Claim");
    // Forgets the clicks of the taps so far, so that the count below belongs to the claim button
    // alone.
    device_.clear();
    claim->press();
    claim->press();
    EXPECT_EQ(purse().gold, gold + free_.bonusGoldReward);
    EXPECT_EQ(purse().gem, gems + free_.bonusGemReward);
    // The second press comes before any frame has closed the panel, and it must stay silent as
    // well as pay nothing.
    EXPECT_EQ(clicks(), 1);
    frames(1);
    EXPECT_FALSE(panel->activeSelf()) << "the claim closes the panel";
    EXPECT_TRUE(gm().WasGetDailyReward);
    EXPECT_EQ(bonusState(), "btnTime");
    const auto daily = SaveSystem::LoadDailyReward();
    ASSERT_TRUE(daily);
    EXPECT_TRUE(daily->WasGetDailyReward);

    // More advertisements the same day do not open it again.
    takeOne("GemBox", 60.0);
    // Six advertisements are counted by now, three of each kind, which is more than enough. Only
    // the mark that the bonus was taken keeps it shut.
    EXPECT_EQ(bonusState(), "btnTime");

    // The bonus panel's own close button leaves it unpaid.
    clock_.advanceTicks(25 * kTicksPerHour);
    // The new period is noticed when the game starts, so the moved clock needs a new world before
    // the bonus can be offered again.
    startWorld();
    // The bonus adds both kinds together, so five gold rewards open it with no gem reward at all.
    gm().timeGotGoldDaily = 5;
    openFreeRewards();
    EXPECT_EQ(bonusState(), "btnGetReward");
    tap(*freeScreen_, box("BonusBox", "btnGetReward"));
    tap(*bonusScreen(), "Card/Close");
    EXPECT_FALSE(bonusScreen()->activeSelf());
    EXPECT_FALSE(gm().WasGetDailyReward);
}

TEST_F(FreeDailyPanelTest, TheCountsOutliveARestartInTheSamePeriodAndANewPeriodClearsThem) {
    openFreeRewards();
    seconds(1.0);
    takeOne("GoldBox", 300.0);
    takeOne("GoldBox", 300.0);
    // Marked as taken directly, since two gold rounds are too few to open the bonus. The mark must
    // outlive the restart just as the counts do.
    gm().UpStateGetDailyReward(true);
    clock_.advanceTicks(3 * kTicksPerHour);
    startWorld();
    openFreeRewards();
    EXPECT_EQ(text(*freeScreen_, box("GoldBox", "txtGetReward")), "Remained 2/" + std::to_string(free_.gold.maxReward));
    EXPECT_EQ(state("GoldBox"), "btnWatchAds") << "no cool-down carried over a restart";
    EXPECT_TRUE(gm().WasGetDailyReward);

    // With the three hours above this makes 25, the same step that brings a new period in the
    // bonus test.
    clock_.advanceTicks(22 * kTicksPerHour);
    startWorld();
    openFreeRewards();
    EXPECT_EQ(text(*freeScreen_, box("GoldBox", "txtGetReward")), "Remained 0/" + std::to_string(free_.gold.maxReward));
    EXPECT_EQ(text(*freeScreen_, box("BonusBox", "txtReward")),
              "Ads Watched 0/" + std::to_string(free_.bonusMaxReward));
    EXPECT_FALSE(gm().WasGetDailyReward);
}

TEST_F(FreeDailyPanelTest, TheMenusBadgeShowsWhileABoxCanPayNow) {
    struct Case {
        const char* what;
        // Counts and flags are written straight into the game manager. No frame runs between
        // writing and reading, so it cannot change them before the badge is asked.
        int gold, gem;
        bool goldLoaded, goldEarned, gemLoaded, bonusTaken;
        bool ready;
    };
    const int gMax = free_.gold.maxReward, eMax = free_.gem.maxReward;
    // The bonus needs five advertisements. One of each kind makes two, so the second case has
    // nothing to offer, while both limits together reach it and leave only the taken mark to
    // decide.
    const Case cases[] = {
        {"both advertisements ready to watch", 0, 0, true, false, true, false, true},
        {"both cooling down, the bonus short", 1, 1, false, false, false, false, false},
        {"a gold reward earned, waiting", 1, 1, true, true, false, false, true},
        {"both at their limits, the bonus taken", gMax, eMax, true, false, true, true, false},
        {"both at their limits, the bonus waiting", gMax, eMax, true, false, true, false, true},
        {"gold at its limit, gems ready", gMax, 0, true, false, true, true, true},
    };
    seconds(1.0);  // the advertisements are loaded
    EXPECT_FALSE(freeScreen_->activeSelf()) << "the badge is read while the screen is closed";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gm().timeGotGoldDaily = c.gold;
        gm().timeGotGemDaily = c.gem;
        gm().IsRewardGoldDailyLoaded = c.goldLoaded;
        gm().IsGotRewardGoldDaily = c.goldEarned;
        gm().IsRewardGemDailyLoaded = c.gemLoaded;
        gm().WasGetDailyReward = c.bonusTaken;
        EXPECT_EQ(shell::AnyFreeRewardReady(*freeScreen_), c.ready);
    }
}

TEST_F(FreeDailyPanelTest, NothingIsReadyToWatchBeforeTheAdvertisementsHaveLoaded) {
    // Only the single frame of startWorld() has passed, a quarter of the second that loading
    // takes.
    EXPECT_FALSE(shell::AnyFreeRewardReady(*freeScreen_));
    seconds(1.0);
    EXPECT_TRUE(shell::AnyFreeRewardReady(*freeScreen_));
}

}  // namespace
