/*
 * Checks how goals count and how reached goals are paid out. The first two tests drive single goal
 * objects; the rest fill a GoalLists by hand and claim from it by index, with a FakePurse taking
 * the rewards. A claim returns how many goals it settled, takes in other reached quests of the
 * same type, and writes the new state to the save, which two of the tests read back. Quests close
 * when claimed, while achievements stay open with a higher target.
 */
#include "economy/managers_world.h"
#include "persistence/save_system.h"
#include "progress/goal_claims.h"
#include "progress/goal_lists.h"

#include <functional>

namespace {

using managers_test::achievement;
using managers_test::quest;
using progress::GoalTypeAchievement;
using progress::GoalTypeDaily;

// Keeps gold and gems apart so that a test can tell which reward was paid, not just that one was.
struct FakePurse : progress::RewardPurse {
    int gold = 0;
    int gem = 0;
    int calls = 0;
    void AddGold(int g) override {
        gold += g;
        ++calls;
    }
    void AddGem(int g) override {
        gem += g;
        ++calls;
    }
};

TEST(GoalCounting, EachOperationMovesOnlyGoalsOfItsOwnType) {
    using QuestOp = std::function<void(progress::QuestGoal&)>;
    const std::vector<std::pair<GoalTypeDaily, QuestOp>> questOps = {
        {GoalTypeDaily::CompleteLevels, [](auto& g) { g.CompleteLevels(); }},
        {GoalTypeDaily::KillBoss, [](auto& g) { g.KillBoss(); }},
        {GoalTypeDaily::SpendGold, [](auto& g) { g.SpendGold(1); }},
        {GoalTypeDaily::UseBooster, [](auto& g) { g.UseBooster(); }},
        {GoalTypeDaily::HeadShots, [](auto& g) { g.HeadShots(); }},
        {GoalTypeDaily::CompleteLevelWithOutDie, [](auto& g) { g.CompleteLevelWithOutDie(); }},
        {GoalTypeDaily::UpgradeWeapon, [](auto& g) { g.UpgradeWeapon(); }},
        {GoalTypeDaily::BuyItem, [](auto& g) { g.BuyItem(); }},
        {GoalTypeDaily::SpendGem, [](auto& g) { g.SpendGem(1); }},
    };
    // Every operation meets every goal type, 9 by 9: the count must be 1 where the two agree and 0
    // in the other 72 cases. A new goal type is covered only once it has a row in the table.
    for (const auto& [opType, op] : questOps) {
        for (const auto& [goalType, unused] : questOps) {
            progress::QuestGoal goal;
            goal.goalType = goalType;
            op(goal);
            EXPECT_EQ(goal.currentAmount, goalType == opType ? 1 : 0)
                << "quest operation " << static_cast<int>(opType) << " on goal " << static_cast<int>(goalType);
        }
    }
    using AchievementOp = std::function<void(progress::AchievementGoal&)>;
    const std::vector<std::pair<GoalTypeAchievement, AchievementOp>> achievementOps = {
        {GoalTypeAchievement::spendGolds, [](auto& g) { g.spendGolds(1); }},
        {GoalTypeAchievement::UseMystucalArrows, [](auto& g) { g.UseMystucalArrows(); }},
        {GoalTypeAchievement::KillEnemys, [](auto& g) { g.KillEnemys(); }},
        {GoalTypeAchievement::DefeatBoss, [](auto& g) { g.DefeatBoss(); }},
        {GoalTypeAchievement::UseBooster, [](auto& g) { g.UseBooster(); }},
        {GoalTypeAchievement::HeadShot, [](auto& g) { g.HeadShot(); }},
        {GoalTypeAchievement::SpendGem, [](auto& g) { g.SpendGem(1); }},
        {GoalTypeAchievement::OwnWeapons, [](auto& g) { g.OwnWeapons(); }},
        {GoalTypeAchievement::PlayGame, [](auto& g) { g.PlayGame(); }},
    };
    for (const auto& [opType, op] : achievementOps) {
        for (const auto& [goalType, unused] : achievementOps) {
            progress::AchievementGoal goal;
            goal.goalType = goalType;
            op(goal);
            EXPECT_EQ(goal.currentAmount, goalType == opType ? 1 : 0)
                << "achievement operation " << static_cast<int>(opType) << " on goal " << static_cast<int>(goalType);
        }
    }
}

TEST(GoalCounting, SpendingCountsTheAmountAndProgressRunsPastTheTarget) {
    progress::QuestGoal goal;
    goal.goalType = GoalTypeDaily::SpendGold;
    goal.requiedAmount = 100;
    goal.SpendGold(60);
    EXPECT_FALSE(goal.IsReached());
    goal.SpendGold(60);
    EXPECT_TRUE(goal.IsReached());
    // 60 + 60 runs past 100 and is kept as 120: progress is not cut off at the target, which lets
    // one count serve several achievement tiers.
    EXPECT_EQ(goal.currentAmount, 120);
}

// GoogleTest builds a new fixture for each test, so no goals or rewards carry over from one test
// to the next.
class GoalClaims : public managers_test::ManagersWorld {
protected:
    progress::GoalLists lists;
    FakePurse purse;
};

TEST_F(GoalClaims, AReachedQuestIsPaidOnceAndKeepsCounting) {
    lists.Quests = {quest(GoalTypeDaily::HeadShots, 3, 100, 0)};
    lists.Quests[0].goal.currentAmount = 5;
    ASSERT_TRUE(progress::IsClaimable(lists.Quests[0]));
    platform::LogCapture log;
    EXPECT_EQ(progress::ClaimQuest(lists, 0, purse), 1);
    EXPECT_TRUE(log.contains("questwas complete!"));
    EXPECT_EQ(purse.gold, 100);
    EXPECT_FALSE(lists.Quests[0].isActive);
    // Read back from the save rather than from lists: the claim has stored the closed quest and
    // its full count of 5, not the target of 3.
    auto saved = persistence::SaveSystem::LoadQuests();
    ASSERT_TRUE(saved);
    EXPECT_FALSE(saved->arrQuests[0].isActivate);
    EXPECT_EQ(saved->arrQuests[0].currentAmount, 5);

    EXPECT_EQ(progress::ClaimQuest(lists, 0, purse), 0) << "a claimed quest cannot be claimed again";
    EXPECT_EQ(purse.gold, 100);
    lists.Quests[0].goal.HeadShots();
    EXPECT_EQ(lists.Quests[0].goal.currentAmount, 6);
}

TEST_F(GoalClaims, QuestsOfTheSameTypeAreSettledTogetherButOnlyWhenClaimable) {
    lists.Quests = {quest(GoalTypeDaily::SpendGold, 100, 50, 0), quest(GoalTypeDaily::UseBooster, 1, 10, 0),
                    quest(GoalTypeDaily::SpendGold, 200, 0, 3), quest(GoalTypeDaily::SpendGold, 5000, 999, 0),
                    quest(GoalTypeDaily::SpendGold, 100, 70, 0)};
    // With 300 everywhere, quests 0, 2 and 4 pass their targets of 100, 200 and 100, and quest 3
    // misses 5000. Quest 4 is closed below, so a claim on index 2 settles 0 and 2.
    for (auto& q : lists.Quests) q.goal.currentAmount = 300;
    lists.Quests[3].goal.currentAmount = 300;  // far from its target
    lists.Quests[4].isActive = false;          // taken earlier today
    // Taken after the set-up and just before the claim, so that writes() counts the claim's own
    // writing.
    snapshot();
    EXPECT_EQ(progress::ClaimQuest(lists, 2, purse), 2);
    // The 50 gold is from quest 0 and the 3 gems are from quest 2. Paying the closed quest as well
    // would make it 120 gold, paying the unreached one 1049.
    EXPECT_EQ(purse.gold, 50);
    EXPECT_EQ(purse.gem, 3);
    EXPECT_FALSE(lists.Quests[0].isActive);
    EXPECT_FALSE(lists.Quests[2].isActive);
    EXPECT_TRUE(lists.Quests[1].isActive) << "another type is left alone";
    EXPECT_TRUE(lists.Quests[3].isActive) << "an unreached quest of the same type is neither paid nor closed";
    EXPECT_EQ(writes(), 1) << "the claim is one commit: the quests are written once for both quests settled";
    EXPECT_TRUE(progress::AnyQuestClaimable(lists)) << "the booster quest is still waiting";
    EXPECT_EQ(progress::ClaimQuest(lists, 1, purse), 1);
    EXPECT_FALSE(progress::AnyQuestClaimable(lists));
}

TEST_F(GoalClaims, AchievementTiersRiseByTheirStepAndProgressStays) {
    lists.achievements = {achievement(GoalTypeAchievement::KillEnemys, 50, 50, 200, 0)};
    lists.achievements[0].goal.currentAmount = 120;
    EXPECT_EQ(lists.achievements[0].Title(), "Do 50 things");
    // A claim pays one tier, though 120 already passes the next target: 50 rises by the step of 50
    // to 100, the second claim takes it to 150, and there 120 falls short.
    EXPECT_EQ(progress::ClaimAchievement(lists, 0, purse), 1);
    EXPECT_EQ(lists.achievements[0].goal.requiedAmount, 100);
    EXPECT_EQ(lists.achievements[0].Title(), "Do 100 things");
    EXPECT_TRUE(progress::AnyAchievementClaimable(lists)) << "120 passes the new target too";
    EXPECT_EQ(progress::ClaimAchievement(lists, 0, purse), 1);
    EXPECT_EQ(lists.achievements[0].goal.requiedAmount, 150);
    EXPECT_EQ(lists.achievements[0].goal.currentAmount, 120);
    EXPECT_FALSE(progress::AnyAchievementClaimable(lists));
    EXPECT_EQ(progress::ClaimAchievement(lists, 0, purse), 0);
    // Two tiers at 200 each; the third call paid nothing.
    EXPECT_EQ(purse.gold, 400);
    auto saved = persistence::SaveSystem::LoadAchievement();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->arrAchievements[0].RequiedAmout, 150);
    EXPECT_EQ(saved->arrAchievements[0].currentAmout, 120);
}

TEST_F(GoalClaims, AnAchievementOfTheSameTypeBelowItsTargetIsNotPaid) {
    lists.achievements = {achievement(GoalTypeAchievement::HeadShot, 10, 10, 100, 0),
                          achievement(GoalTypeAchievement::HeadShot, 500, 500, 0, 9)};
    for (auto& a : lists.achievements) a.goal.currentAmount = 20;
    EXPECT_EQ(progress::ClaimAchievement(lists, 0, purse), 1);
    EXPECT_EQ(purse.gold, 100);
    EXPECT_EQ(purse.gem, 0);
    // Sharing a type is not enough to be settled along with another: with a count of 20 the goal
    // at 10 is paid, while the one at 500 keeps its target and its 9 gems.
    EXPECT_EQ(lists.achievements[1].goal.requiedAmount, 500);
    EXPECT_EQ(progress::ClaimAchievement(lists, 7, purse), 0) << "an index past the list claims nothing";
}

}  // namespace
