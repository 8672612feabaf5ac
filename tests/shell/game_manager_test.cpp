/*
 * Checks what the game manager restores, resets or creates at a start-up, and what each later
 * change writes to the save files. A test that needs an earlier run seeds its files through
 * SaveSystem, then calls createGameManager(), which builds the manager and runs one frame. The
 * manager's fields are then compared with what SaveSystem reads back. Seeding has to come before
 * that call, because saved state is picked up at start-up. snapshot() sets the point from which
 * writes() and changedFiles() count, so it goes after the set-up and before the step under test.
 */
#include "economy/currency.h"
#include "economy/items_manager.h"
#include "persistence/copy_back.h"
#include "persistence/save_system.h"
#include "shell/audio_manager.h"
#include "progress/goal_claims.h"
#include "shell/shell_world.h"

namespace {

using persistence::SaveSystem;
using shell::GameManager;

constexpr std::int64_t kMinute = 60 * platform::kTicksPerSecond;
constexpr std::int64_t kHour = platform::kTicksPerHour;

class GameManagerTest : public shell_test::ShellWorld {};

TEST_F(GameManagerTest, FirstStartWritesTheQuestsTheAchievementsWithOnePlayedDayAndThePeriodStart) {
    auto& gm = createGameManager();
    EXPECT_EQ(existingFiles(), (std::set<std::string>{"quests.vesk", "Achievements.vesk", "DailyTimes.vesk"}))
        << "nothing else is written before it changes";
    // quests once; achievements as designed, then again with the day counted; the period start.
    EXPECT_EQ(writes(), 4);

    // Read back through SaveSystem and not from gm, so the check covers what reached storage.
    const auto quests = SaveSystem::LoadQuests();
    ASSERT_TRUE(quests);
    ASSERT_EQ(quests->arrQuests.size(), 2u);
    for (const auto& q : quests->arrQuests) {
        EXPECT_TRUE(q.isActivate);
        EXPECT_EQ(q.currentAmount, 0);
    }
    const auto achievements = SaveSystem::LoadAchievement();
    ASSERT_TRUE(achievements);
    // Entry 0 is the PlayGame goal of smallManagerData(), with a target of 3. The first start-up
    // already counts as a played day, so it is saved at 1 of 3 while the kill goal stays at 0.
    EXPECT_EQ(achievements->arrAchievements[0].currentAmout, 1) << "one PlayGame step";
    EXPECT_EQ(achievements->arrAchievements[0].RequiedAmout, 3);
    EXPECT_EQ(achievements->arrAchievements[1].currentAmout, 0);

    const auto time = SaveSystem::LoadDailyTime();
    ASSERT_TRUE(time);
    // The period is anchored at the moment of the first start-up. Later checks measure 24 hours
    // from here, not from a calendar midnight.
    EXPECT_EQ(persistence::dailyTimeOf(*time), clock_.localNow());
    EXPECT_EQ(gm.dailyTime, clock_.localNow());
    EXPECT_EQ(gm.timeGotGoldDaily, 0);
    EXPECT_FALSE(gm.MusicOff);
    EXPECT_EQ(GameManager::Instance(), &gm);
    EXPECT_EQ(progress::GoalLists::published(), &gm) << "the purse and battle reach the goals through here";
}

// The state an earlier run left: a period that started at kStartLocalTicks, two free rewards
// and the daily quest reward taken, one quest claimed, some achievement progress.
class DailyPeriodTest : public GameManagerTest {
protected:
    // Saves straight through SaveSystem, so it must run before a manager is created. The values
    // differ from a fresh start on purpose: quest 0 is claimed at 150, past its target of 100, and
    // achievement 0 has a saved target of 6 where the design data says 3. Restored, reset and
    // default values can then be told apart.
    void leaveEarlierRun() {
        ASSERT_TRUE(SaveSystem::SaveDailyTime(clock_.localNow()));
        ASSERT_TRUE(SaveSystem::SaveDailyReward(2, 1, true));
        const persistence::QuestData quests[] = {{false, 150}, {true, 2}};
        ASSERT_TRUE(SaveSystem::SaveQuests(quests));
        const persistence::AchievementData achievements[] = {{false, 5, 6}, {false, 7, 10}};
        ASSERT_TRUE(SaveSystem::SaveAchievements(achievements));
    }
};

// The limit is strict: exactly 24 hours keeps the period, one minute more ends it. A negative
// distance, from a clock set back, counts as still within the period.
TEST_F(DailyPeriodTest, ANewPeriodBeginsOnlyAtAStartUpMoreThanADayAfterThePeriodStart) {
    struct Case {
        const char* what;
        std::int64_t later;
        bool resets;
    };
    const Case cases[] = {
        {"23 hours 59 minutes later", 23 * kHour + 59 * kMinute, false},
        {"exactly 24 hours later", 24 * kHour, false},
        {"24 hours 1 minute later", 24 * kHour + kMinute, true},
        {"three days later", 72 * kHour, true},
        {"the clock set back before the period start", -5 * kHour, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The engine goes first, so the previous case's objects are torn down while the services
        // are still registered. The new engine is built once storage and clock are back.
        engine_.reset();
        platform::AppRegistry::get().reset();
        platform::AppRegistry::get().setService<platform::Storage>(storage_.get());
        platform::AppRegistry::get().setService<platform::Clock>(&clock_);
        engine_ = std::make_unique<platform::Engine>();
        // Every case starts from the same moment; otherwise the advances of earlier cases would
        // add up.
        clock_.setLocalTicks(managers_test::kStartLocalTicks);
        leaveEarlierRun();
        // Taken before the clock moves, as the value gm.dailyTime must still have when nothing
        // resets.
        const platform::DateTime periodStart = clock_.localNow();
        clock_.advanceTicks(c.later);
        // Leaves the seeding out of the count, so writes() and changedFiles() see the start-up
        // alone.
        snapshot();

        auto& gm = createGameManager();

        const auto daily = SaveSystem::LoadDailyReward();
        const auto quests = SaveSystem::LoadQuests();
        const auto achievements = SaveSystem::LoadAchievement();
        const auto time = SaveSystem::LoadDailyTime();
        ASSERT_TRUE(daily && quests && achievements && time);
        if (c.resets) {
            EXPECT_EQ(*daily, persistence::DailyRewardData(0, 0, false));
            EXPECT_EQ(gm.timeGotGoldDaily, 0);
            EXPECT_FALSE(gm.WasGetDailyReward);
            for (const auto& q : gm.Quests) {
                EXPECT_TRUE(q.isActive);
                EXPECT_EQ(q.goal.currentAmount, 0);
            }
            EXPECT_EQ(quests->arrQuests[0], (persistence::QuestData{true, 0}));
            // The saved 5 becomes 6, because a new period adds a played day. Achievements are
            // carried over, while quests and daily counters go back to zero.
            EXPECT_EQ(gm.achievements[0].goal.currentAmount, 6) << "one more played day";
            EXPECT_EQ(gm.achievements[1].goal.currentAmount, 7) << "other progress is kept";
            EXPECT_EQ(achievements->arrAchievements[0].currentAmout, 6);
            EXPECT_EQ(persistence::dailyTimeOf(*time), clock_.localNow());
            EXPECT_EQ(gm.dailyTime, clock_.localNow());
            // Exactly these four: a reset that touched another save file would fail here.
            EXPECT_EQ(changedFiles(),
                      (std::set<std::string>{"DailyReward.vesk", "quests.vesk", "Achievements.vesk", "DailyTimes.vesk"}));
        } else {
            EXPECT_EQ(gm.timeGotGoldDaily, 2);
            EXPECT_EQ(gm.timeGotGemDaily, 1);
            EXPECT_TRUE(gm.WasGetDailyReward);
            EXPECT_FALSE(gm.Quests[0].isActive);
            // Progress past the target comes back as saved, not cut down to 100.
            EXPECT_EQ(gm.Quests[0].goal.currentAmount, 150);
            EXPECT_EQ(gm.achievements[0].goal.currentAmount, 5);
            // The saved target wins over the 3 in the design data.
            EXPECT_EQ(gm.achievements[0].goal.requiedAmount, 6);
            // The old start is kept, so restarting within the period does not push its end further
            // away.
            EXPECT_EQ(gm.dailyTime, periodStart);
            EXPECT_EQ(writes(), 0) << "a start-up within the period writes nothing";
        }
    }
}

// After 48 hours a start-up would begin a new period, but a second manager arriving with a scene
// is not a start-up. The first one stays the instance and keeps its state, and nothing is saved.
TEST_F(DailyPeriodTest, TheCheckRunsOncePerStartUpNotAtEachScene) {
    leaveEarlierRun();
    auto& gm = createGameManager();
    clock_.advanceTicks(48 * kHour);  // the run goes on past the end of the period
    snapshot();
    engine().createObject("next scene's GameManager").addComponent<GameManager>(shell_test::smallManagerData());
    frame();
    EXPECT_EQ(GameManager::Instance(), &gm);
    EXPECT_EQ(writes(), 0);
    EXPECT_TRUE(gm.WasGetDailyReward);
}

// No period start is saved here, yet the daily counters come back as 3 and 1: a missing start is
// not taken for a period that has run out.
TEST_F(GameManagerTest, RestoresSwitchesLevelFlagsAndCountersFromTheirFiles) {
    ASSERT_TRUE(SaveSystem::SaveMusic(true, false));
    const persistence::sLevelCampaignData levels[] = {{true}, {true}, {false}, {true}};  // one more than now
    ASSERT_TRUE(SaveSystem::SaveCampaignReward(levels));
    ASSERT_TRUE(SaveSystem::SaveDailyReward(3, 1, false));
    auto& gm = createGameManager();
    EXPECT_TRUE(gm.MusicOff);
    EXPECT_FALSE(gm.SoundOff);
    // Four flags were saved but the design data has three levels. The design decides the size, and
    // the surplus flag is dropped.
    ASSERT_EQ(gm.arrEnchantedLevel.size(), 3u);
    EXPECT_TRUE(gm.arrEnchantedLevel[0].WasGetReward);
    EXPECT_TRUE(gm.arrEnchantedLevel[1].WasGetReward);
    EXPECT_FALSE(gm.arrEnchantedLevel[2].WasGetReward);
    EXPECT_EQ(gm.timeGotGoldDaily, 3);
    EXPECT_EQ(gm.timeGotGemDaily, 1);
    // Nothing was saved for the arrow slots, so 1 and 2 are what a start-up gives by default.
    EXPECT_EQ(gm.idArrow1Equip, 1);
    EXPECT_EQ(gm.idArrow2Equip, 2);
}

TEST_F(GameManagerTest, DailyCountersAndLevelFlagsAreSavedWhole) {
    auto& gm = createGameManager();
    snapshot();
    // Each setter saves at once, hence three writes, and each save holds all three values, so the
    // last file reads 1, 2, true.
    gm.UpTimegetDailyGold(1);
    gm.UpTimeGetDailyGem(2);
    gm.UpStateGetDailyReward(true);
    EXPECT_EQ(writes(), 3);
    EXPECT_EQ(*SaveSystem::LoadDailyReward(), persistence::DailyRewardData(1, 2, true));
    gm.ResetDailyAds();
    // Clears the daily reward flag as well as the two counters.
    EXPECT_EQ(*SaveSystem::LoadDailyReward(), persistence::DailyRewardData(0, 0, false));

    gm.SetWasGetReward(1, true);
    auto levels = SaveSystem::LoadCampaignReward();
    ASSERT_TRUE(levels);
    EXPECT_EQ(levels->Levels, (std::vector<persistence::sLevelCampaignData>{{false}, {true}, {false}}));

    // Levels 0 to 2 exist, so 3 and -1 lie just outside either end. The log capture has to be in
    // place before the calls whose message it checks.
    snapshot();
    platform::LogCapture log;
    gm.SetWasGetReward(3, true);
    gm.SetWasGetReward(-1, true);
    EXPECT_EQ(writes(), 0) << "a level that does not exist is not marked";
    EXPECT_TRUE(log.contains("no campaign level 3"));
}

TEST_F(GameManagerTest, AWonLevelPaysItsFirstRewardOnceAcrossRestarts) {
    auto& gm = createGameManager();
    // What the win screen does: pay only while the level's flag is down, then raise it.
    const auto collect = [](GameManager& manager, int& paid) {
        if (manager.arrEnchantedLevel[0].WasGetReward) return;
        ++paid;
        manager.SetWasGetReward(0, true);
    };
    // The first call pays, the second is stopped by the flag in memory, and the third, in the new
    // run, by the flag read from the file.
    int paid = 0;
    collect(gm, paid);
    collect(gm, paid);
    // A new run reads the flag back.
    engine().destroy(gm.gameObject());
    // Gives the engine a frame to let the old manager go. While one lives, a later one does not
    // become the instance.
    frame();
    auto& next = createGameManager();
    collect(next, paid);
    EXPECT_EQ(paid, 1);
}

TEST_F(GameManagerTest, MusicAndSoundSwitches) {
    auto& audio = engine().createObject("AudioManager").addComponent<shell::AudioManager>(shell_test::smallSoundTable());
    auto& gm = createGameManager();
    // A looping track and an effect both play before the switch, so the checks below can tell
    // which of them each switch stops.
    audio.PlayBackgroundMusic("BackgroundMenu");
    audio.Play("Attack");
    snapshot();

    gm.OnOffMusic();
    EXPECT_TRUE(gm.MusicOff);
    EXPECT_EQ(*SaveSystem::LoadMusic(), persistence::MusicData(true, false));
    EXPECT_FALSE(audio.IsPlaying("BackgroundMenu"));
    EXPECT_FALSE(audio.IsPlaying("Attack")) << "switching music off silences the effects too";
    // Asked for while music is off: it stays silent but is remembered, and the next switch brings
    // back this track and not BackgroundMenu.
    audio.PlayBackgroundMusic("BackgroundForest1");
    EXPECT_FALSE(audio.IsPlaying("BackgroundForest1"));

    gm.OnOffMusic();
    EXPECT_FALSE(gm.MusicOff);
    EXPECT_TRUE(audio.IsPlaying("BackgroundForest1")) << "the music last asked for comes back";
    EXPECT_EQ(writes(), 2);
    EXPECT_EQ(*SaveSystem::LoadMusic(), persistence::MusicData(false, false));

    audio.Play("Attack");
    gm.OnOffSound();
    EXPECT_TRUE(audio.IsPlaying("Attack")) << "switching sound off stops nothing that plays";
    EXPECT_EQ(*SaveSystem::LoadMusic(), persistence::MusicData(false, true));
    // The clip has to be stopped first. It would otherwise still be playing from before the switch
    // and hide whether the new Play() was refused.
    audio.Stop("Attack");
    audio.Play("Attack");
    EXPECT_FALSE(audio.IsPlaying("Attack"));
}

TEST_F(GameManagerTest, CountDownsRunInRealTimeEvenWhilePaused) {
    auto& gm = createGameManager();
    EXPECT_TRUE(gm.IsRewardGoldDailyLoaded) << "the free rewards are there at every start-up";
    EXPECT_TRUE(gm.IsRewardTreasureAdsLoaded);
    EXPECT_FALSE(gm.IsAdsLoaded) << "no interstitial in the first seconds";
    gm.IsRewardGoldDailyLoaded = false;  // the free gold was just taken
    engine().setTimeScale(0.0f);
    // 1199 frames of 0.25 s give 299.75 s, a quarter second short of the 300 s reload. The two
    // frames further down carry it past.
    for (int i = 0; i < 1199; ++i) frame(0.25);  // 299.75 s
    EXPECT_FALSE(gm.IsRewardGoldDailyLoaded);
    EXPECT_TRUE(gm.IsAdsLoaded) << "the interstitial gap of 10 s has long passed";
    // The 1/60 s is the frame createGameManager() ran: 60 - 299.75 - 0.017 is about -239.77.
    EXPECT_NEAR(gm.timeResetAccessoryShop, 60.0f - 299.75f - 1.0f / 60.0f, 0.01f)
        << "the shop's count-down runs on below 0 until the shop reloads it";
    frame(0.25);
    frame(0.25);
    EXPECT_TRUE(gm.IsRewardGoldDailyLoaded);
    EXPECT_NEAR(gm.timeLoadRewardGoldDaily, 300.0f, 0.001f) << "reloaded for the next time";
}

TEST_F(GameManagerTest, AClaimedQuestPaysIntoThePurseWithoutCountingAsSpending) {
    engine().createObject("ItemsManager").addComponent<economy::ItemsManager>(managers_test::smallCatalogue());
    auto& currency = engine().createObject("Currency").addComponent<economy::Currency>();
    auto& gm = createGameManager();
    currency.AddGold(-100);  // reaches the spend-gold quest's target of 100
    ASSERT_TRUE(progress::IsClaimable(gm.Quests[0]));
    // Set after the spending, so the saves made by AddGold(-100) are not counted with the claim.
    snapshot();
    // Returns 1 for a claim that pays and 0 for a repeated one. The purse goes from -100 to -90
    // with the reward of 10; AddGold does not stop at zero.
    EXPECT_EQ(progress::ClaimQuest(gm, 0, currency), 1);
    EXPECT_EQ(currency.gold, -90);
    EXPECT_EQ(gm.Quests[0].goal.currentAmount, 100) << "a reward paid in is no spending";
    EXPECT_EQ(writes(), 2) << "the claim is one commit: the quests and the purse, each written once";
    EXPECT_EQ(changedFiles(), (std::set<std::string>{"quests.vesk", "Currency.vesk"}));
    EXPECT_EQ(progress::ClaimQuest(gm, 0, currency), 0);
    EXPECT_EQ(currency.gold, -90) << "paid once";
}

TEST_F(GameManagerTest, LoadInfinitySceneLoadsTheRunsScene) {
    bool built = false;
    // The scene has to be registered before it is asked for. Its builder sets the flag, which
    // proves the scene was really built and not just named as active.
    engine().scenes().registerScene(27, "infinity", [&](platform::Engine&) { built = true; });
    auto& gm = createGameManager();
    gm.LoadInfinityScene();
    frame();
    EXPECT_TRUE(built);
    EXPECT_EQ(engine().scenes().activeName(), "infinity");
    EXPECT_EQ(GameManager::Instance(), &gm) << "the manager survives the scene change";
}

}  // namespace
