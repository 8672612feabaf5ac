// The quest screen as the menu shows it: the entries' states, texts and bars, claims that pay
// once and save the purse and the goals together, the achievements' tiers, the tabs, the
// badges and the daily reset.

#include "goal_screens/goal_screens_world.h"

#include "persistence/save_system.h"
#include "platform/ui/image.h"
#include "progress/goal_badges.h"
#include "progress/goal_claims.h"
#include "progress/quest_ui.h"

namespace {

using namespace platform;
using persistence::SaveSystem;

// Both prefixes are paths from the quest screen's root to a list's content node and end in a
// slash, so an entry's name can be appended directly. The lookups below depend on these node
// names.
constexpr const char* kQuestRows = "Card/DailyQuest/List/Viewport/Content/";
constexpr const char* kAchievementRows = "Card/Achievement/List/Viewport/Content/";

// The helpers turn an entry's index into a path and its widgets into plain values, so the tests
// compare what the screen shows with what they wrote into the game manager's goals.
class QuestPanelTest : public goalstest::GoalScreensWorld {
protected:
    // Without a part this is the entry itself. For example, quest(1, "Bar/Text") gives
    // "Card/DailyQuest/List/Viewport/Content/Quest1/Bar/Text".
    std::string quest(int i, const char* part = nullptr) {
        return std::string(kQuestRows) + "Quest" + std::to_string(i) + (part ? std::string("/") + part : "");
    }
    std::string achievement(int i, const char* part = nullptr) {
        return std::string(kAchievementRows) + "Achievement" + std::to_string(i) +
               (part ? std::string("/") + part : "");
    }
    float fill(const std::string& row) {
        // A missing bar gives -1, which no expected fill in these tests equals, so the comparison
        // fails instead of the test crashing on a null pointer.
        GameObject* bar = find(*questScreen_, row + "/Bar/Fill");
        return bar ? bar->getComponent<ui::Image>()->fillAmount() : -1.0f;
    }
    // Which of the entry's three states is on the screen.
    std::string questState(int i) {
        // The names of all visible parts are joined with "+". Two states shown at once would read
        // "btnDoing+imgDone" and none would read as nothing, so comparing with a single name also
        // proves that the other states are hidden.
        std::string state;
        for (const char* s : {"btnDoing", "btnGetReward", "imgDone"}) {
            if (shown(*questScreen_, quest(i, s))) state += (state.empty() ? "" : "+") + std::string(s);
        }
        return state;
    }
    std::string achievementState(int i) {
        std::string state;
        // An achievement has no done state to look for, because a claim raises its target instead
        // of finishing it.
        for (const char* s : {"btnDoing", "btnGetReward"}) {
            if (shown(*questScreen_, achievement(i, s))) state += (state.empty() ? "" : "+") + std::string(s);
        }
        return state;
    }
    // The tests write goal amounts straight into the manager, so the entries have to be told to
    // read them again. The extra frame runs before anything is checked.
    void refresh() {
        questScreen_->getComponent<progress::QuestUI>()->UpdateUI();
        frames(1);
    }
};

TEST_F(QuestPanelTest, TheScreenStartsHiddenAndOpensOnTheQuestTabWithOneEntryPerGoal) {
    EXPECT_FALSE(questScreen_->activeSelf());
    openQuests();
    EXPECT_TRUE(shown(*questScreen_, "Card/DailyQuest"));
    EXPECT_FALSE(shown(*questScreen_, "Card/Achievement"));
    for (int i = 0; i < 4; ++i) EXPECT_NE(find(*questScreen_, quest(i)), nullptr) << i;
    // The test lists hold four quests, numbered from 0, so index 4 is the first that must not
    // exist.
    EXPECT_EQ(find(*questScreen_, quest(4)), nullptr);
    EXPECT_NE(find(*questScreen_, "Card/HeaderSlot"), nullptr) << "the menu's purse header goes here";
    EXPECT_EQ(text(*questScreen_, quest(0, "txtTitle")), "quest");
    EXPECT_FALSE(button(*questScreen_, "Card/btnDailyQuest")->interactable()) << "the open tab is not pressable";
    EXPECT_TRUE(button(*questScreen_, "Card/btnAchievement")->interactable());
}

// Each case sets both the progress and the claimed flag, so a case does not depend on what an
// earlier one left in the same quest.
TEST_F(QuestPanelTest, AQuestEntryShowsItsProgressBarAndOneOfItsThreeStates) {
    struct Case {
        const char* what;
        int index;
        int progress;
        bool claimed;
        const char* state;
        const char* amount;
        float fill;
    };
    // The text is not capped but the bar is: 5 of 3 reads "5 / 3" while the fill stops at 1.0. A
    // claimed quest shows as done whatever its amount, as 7 of 3 and 100 of 100 show.
    const Case cases[] = {
        {"under way", 0, 1, false, "btnDoing", "1 / 3", 1.0f / 3.0f},
        {"past its target, a full bar", 0, 5, false, "btnGetReward", "5 / 3", 1.0f},
        {"claimed, still counting", 0, 7, true, "imgDone", "7 / 3", 1.0f},
        {"reached but taken is done, not doing", 3, 100, true, "imgDone", "100 / 100", 1.0f},
        {"nothing yet", 3, 0, false, "btnDoing", "0 / 100", 0.0f},
    };
    openQuests();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // This is a reference into the manager's own list, so the writes below change the live
        // quest. A claimed quest is one whose isActive is false.
        progress::Quest& q = gm().Quests[static_cast<std::size_t>(c.index)];
        q.goal.currentAmount = c.progress;
        q.isActive = !c.claimed;
        refresh();
        EXPECT_EQ(questState(c.index), c.state);
        EXPECT_EQ(text(*questScreen_, quest(c.index, "Bar/Text")), c.amount);
        EXPECT_FLOAT_EQ(fill(quest(c.index)), c.fill);
    }
}

TEST_F(QuestPanelTest, AQuestPayingGoldAndGemsShowsTheGemsAndItsClaimPaysBoth) {
    openQuests();
    // Quest 1 pays 50 gold and 3 gems but has one reward count, which shows the 3 gems. Quest 0
    // pays gold, so its count shows the gold.
    EXPECT_EQ(text(*questScreen_, quest(1, "Reward/Count")), "x3");
    EXPECT_EQ(text(*questScreen_, quest(0, "Reward/Count")), "x100");
    gm().eachQuestGoal([](progress::QuestGoal& g) { g.HeadShots(); });
    gm().eachQuestGoal([](progress::QuestGoal& g) { g.HeadShots(); });
    refresh();
    // The purse is read just before the claim, so the checks measure what the claim added and do
    // not depend on the starting amounts.
    const int gold = purse().gold, gem = purse().gem;
    tap(*questScreen_, quest(1, "btnGetReward"));
    EXPECT_EQ(purse().gold, gold + 50);
    EXPECT_EQ(purse().gem, gem + 3);
}

TEST_F(QuestPanelTest, AClaimPaysOnceEvenPressedTwiceAndSavesTheQuestAndThePurseTogether) {
    openQuests();
    gm().Quests[0].goal.currentAmount = 3;
    refresh();
    ASSERT_EQ(questState(0), "btnGetReward");
    // The button is fetched once and pressed directly, so the second press still reaches it after
    // the first claim has hidden it.
    ui::Button* claim = button(*questScreen_, quest(0, "btnGetReward"));
    const int gold = purse().gold;
    // Forget the sounds made so far, so that clicks() counts the claim's presses alone.
    device_.clear();
    // Two presses before a frame has passed: the second finds the quest taken.
    claim->press();
    claim->press();
    EXPECT_EQ(purse().gold, gold + 100);
    EXPECT_EQ(clicks(), 1) << "the second press finds the button hidden";
    frames(1);
    EXPECT_EQ(questState(0), "imgDone");
    // Read back through the save system, not from the manager, to prove that the claim itself
    // wrote both the quest and the purse.
    const auto quests = SaveSystem::LoadQuests();
    ASSERT_TRUE(quests);
    EXPECT_FALSE(quests->arrQuests[0].isActivate);
    EXPECT_EQ(quests->arrQuests[0].currentAmount, 3);
    const auto saved = SaveSystem::LoadCurrency();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->gold, gold + 100);
    EXPECT_FALSE(storage_->exists(persistence::kSaveJournalFileName)) << "the commit is finished";

    // A claimed quest keeps counting but pays nothing more this period.
    gm().eachQuestGoal([](progress::QuestGoal& g) { g.CompleteLevels(); });
    // The goal is still past its target here, so it is the claimed flag and not the amount that
    // makes this claim settle nothing and return 0.
    EXPECT_EQ(progress::ClaimQuest(gm(), 0, purse()), 0);
    EXPECT_EQ(purse().gold, gold + 100);
}

// Quests 1 and 2 both count head shots but have different targets. Two head shots make quest 1
// claimable and leave quest 2 short, so the first claim must pay 50 and leave quest 2 open.
TEST_F(QuestPanelTest, QuestsOfOneTypeAreSettledTogetherOnlyWhenEachIsReached) {
    openQuests();
    for (int i = 0; i < 2; ++i) gm().eachQuestGoal([](progress::QuestGoal& g) { g.HeadShots(); });
    refresh();
    EXPECT_EQ(questState(1), "btnGetReward");
    EXPECT_EQ(questState(2), "btnDoing");
    const int gold = purse().gold;
    tap(*questScreen_, quest(1, "btnGetReward"));
    EXPECT_EQ(purse().gold, gold + 50) << "the head-shot quest still short of its target pays nothing";
    EXPECT_EQ(questState(1), "imgDone");
    EXPECT_EQ(questState(2), "btnDoing");
    // Three more make five head shots in all, which is enough for quest 2. Quest 1 has already
    // been taken and must stay done.
    for (int i = 0; i < 3; ++i) gm().eachQuestGoal([](progress::QuestGoal& g) { g.HeadShots(); });
    refresh();
    EXPECT_EQ(questState(2), "btnGetReward");
    tap(*questScreen_, quest(2, "btnGetReward"));
    // The gold is still compared with the amount before the first claim: 50 from quest 1 and 20
    // from quest 2 make 70, so quest 1 was not paid a second time.
    EXPECT_EQ(purse().gold, gold + 70);
    EXPECT_EQ(questState(1), "imgDone");
}

// Progress stays at 120 while the target climbs by 50 with each claim. 120 reaches 50 and then
// 100, so two claims pay 200 each; it falls short of 150, so the entry goes back to doing.
TEST_F(QuestPanelTest, AnAchievementClaimPaysAndRaisesItsTierWhileProgressStays) {
    openQuests();
    tap(*questScreen_, "Card/btnAchievement");
    ASSERT_TRUE(shown(*questScreen_, "Card/Achievement"));
    gm().achievements[0].goal.currentAmount = 120;
    refresh();
    EXPECT_EQ(text(*questScreen_, achievement(0, "txtTitle")), "Do 50 things");
    EXPECT_EQ(text(*questScreen_, achievement(0, "Bar/Text")), "120/50");
    EXPECT_EQ(achievementState(0), "btnGetReward");
    const int gold = purse().gold;
    tap(*questScreen_, achievement(0, "btnGetReward"));
    EXPECT_EQ(purse().gold, gold + 200);
    EXPECT_EQ(text(*questScreen_, achievement(0, "txtTitle")), "Do 100 things");
    EXPECT_EQ(achievementState(0), "btnGetReward") << "120 is past 100 too";
    tap(*questScreen_, achievement(0, "btnGetReward"));
    EXPECT_EQ(purse().gold, gold + 400);
    EXPECT_EQ(text(*questScreen_, achievement(0, "txtTitle")), "Do 150 things");
    EXPECT_EQ(text(*questScreen_, achievement(0, "Bar/Text")), "120/150");
    EXPECT_EQ(achievementState(0), "btnDoing");
    // The raised target and the untouched progress must both be in the save, or a restart would
    // offer tiers that were already paid.
    const auto saved = SaveSystem::LoadAchievement();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->arrAchievements[0].RequiedAmout, 150);
    EXPECT_EQ(saved->arrAchievements[0].currentAmout, 120);
}

TEST_F(QuestPanelTest, TheTabsSwapThePanelsAndClickOncePerPress) {
    openQuests();
    // The click count starts from zero here and is not cleared again, so the later checks expect
    // running totals of 1, 2 and 3.
    device_.clear();
    tap(*questScreen_, "Card/btnAchievement");
    EXPECT_EQ(clicks(), 1);
    EXPECT_FALSE(shown(*questScreen_, "Card/DailyQuest"));
    EXPECT_TRUE(shown(*questScreen_, "Card/Achievement"));
    EXPECT_TRUE(button(*questScreen_, "Card/btnDailyQuest")->interactable());
    EXPECT_FALSE(button(*questScreen_, "Card/btnAchievement")->interactable());
    EXPECT_EQ(text(*questScreen_, achievement(1, "Reward/Count")), "x2") << "a gem-only achievement shows its gems";
    tap(*questScreen_, "Card/btnDailyQuest");
    EXPECT_EQ(clicks(), 2);
    EXPECT_TRUE(shown(*questScreen_, "Card/DailyQuest"));
    tap(*questScreen_, "Card/Close");
    EXPECT_EQ(clicks(), 3);
    EXPECT_EQ(closes_, 1);
}

TEST_F(QuestPanelTest, EachTabsBadgeShowsWhileSomethingOfItsListCanBeClaimed) {
    openQuests();
    const std::string questBadge = "Card/btnDailyQuest/imgNotif";
    const std::string achievementBadge = "Card/btnAchievement/imgNotif";
    EXPECT_FALSE(shown(*questScreen_, questBadge));
    EXPECT_FALSE(shown(*questScreen_, achievementBadge));
    EXPECT_FALSE(progress::AnyGoalClaimable(gm()));

    // Two quests are made claimable so that the first claim leaves one waiting, which separates a
    // badge that follows the whole list from one that hides after any claim.
    gm().Quests[0].goal.currentAmount = 3;
    gm().Quests[3].goal.currentAmount = 100;
    // A bare frame instead of refresh(), because the badge has to notice the change without
    // UpdateUI() being called.
    frames(1);
    EXPECT_TRUE(shown(*questScreen_, questBadge)) << "checked every frame while the screen shows";
    EXPECT_FALSE(shown(*questScreen_, achievementBadge));
    EXPECT_TRUE(progress::AnyGoalClaimable(gm()));
    refresh();
    tap(*questScreen_, quest(0, "btnGetReward"));
    EXPECT_TRUE(shown(*questScreen_, questBadge)) << "one quest still waits";
    tap(*questScreen_, quest(3, "btnGetReward"));
    EXPECT_FALSE(shown(*questScreen_, questBadge)) << "hidden after the last claim";
    EXPECT_FALSE(progress::AnyGoalClaimable(gm()));

    // The achievement badge shows on the quest tab too, before its list was ever opened.
    gm().achievements[1].goal.currentAmount = 3;
    frames(1);
    EXPECT_TRUE(shown(*questScreen_, achievementBadge));
    // This form takes no manager, so it must find the goals itself and still agree with the badge.
    EXPECT_TRUE(progress::AnyPublishedGoalClaimable());
    tap(*questScreen_, "Card/btnAchievement");
    // No refresh() comes before this tap: after the tab is opened the entry can already be
    // claimed.
    tap(*questScreen_, achievement(1, "btnGetReward"));
    EXPECT_FALSE(shown(*questScreen_, achievementBadge));
}

TEST_F(QuestPanelTest, AfterTheDailyResetEveryQuestIsDoingFromZeroAndAchievementsKeepTheirProgress) {
    openQuests();
    // Quest 0 is reached and then claimed, so the reset has to undo both its amount and its
    // claimed flag.
    gm().Quests[0].goal.currentAmount = 3;
    refresh();
    tap(*questScreen_, quest(0, "btnGetReward"));
    gm().eachAchievementGoal([](progress::AchievementGoal& g) { g.KillEnemys(); });
    // The kill was counted directly on the goals, so it is saved here to be found again when the
    // world restarts.
    gm().SaveAchievements();
    // Taken before the restart, because the new day adds one to this achievement and the check
    // needs the earlier value.
    const int playDays = gm().achievements[1].goal.currentAmount;

    // A full day and one more minute, so the clock is past the daily limit and not exactly on it.
    clock_.advanceTicks(24 * kTicksPerHour + 60 * kTicksPerSecond);
    startWorld();
    openQuests();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(questState(i), "btnDoing") << i;
        // rfind() with position 0 is a test for how the text starts. The targets differ from quest
        // to quest, so only the zero progress is compared.
        EXPECT_EQ(text(*questScreen_, quest(i, "Bar/Text")).rfind("0 / ", 0), 0u) << i;
    }
    EXPECT_EQ(gm().achievements[0].goal.currentAmount, 1);
    EXPECT_EQ(gm().achievements[1].goal.currentAmount, playDays + 1) << "one more day played";
}

}  // namespace
