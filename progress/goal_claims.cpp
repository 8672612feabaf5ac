/*
 * Decides which goals can be claimed and settles them. Both claim functions first check the chosen
 * goal, then sweep the list for claimable goals of its type, saving and paying each inside one
 * save transaction. The chosen goal is settled by that same sweep, so it must not be paid
 * separately.
 */
#include "progress/goal_claims.h"

#include "persistence/save_transaction.h"

#include <algorithm>

namespace progress {

bool IsClaimable(const Quest& quest) { return quest.isActive && quest.goal.IsReached(); }

// Unlike a quest, an achievement is not held back by isActive.
bool IsClaimable(const Achievement& achievement) { return achievement.goal.IsReached(); }

int ClaimQuest(GoalLists& lists, std::size_t index, RewardPurse& purse) {
    if (index >= lists.Quests.size() || !IsClaimable(lists.Quests[index])) return 0;
    const GoalTypeDaily type = lists.Quests[index].goal.goalType;
    // The quests taken and the purse paid land together: a claim interrupted half-way can
    // neither be taken twice nor lose its reward.
    persistence::SaveTransaction oneCommit;
    int paid = 0;
    for (auto& quest : lists.Quests) {
        if (quest.goal.goalType != type || !IsClaimable(quest)) continue;
        quest.Complete();
        lists.SaveQuestData();
        purse.AddGem(quest.gemReward);
        purse.AddGold(quest.goldReward);
        ++paid;
    }
    return paid;
}

int ClaimAchievement(GoalLists& lists, std::size_t index, RewardPurse& purse) {
    if (index >= lists.achievements.size() || !IsClaimable(lists.achievements[index])) return 0;
    const GoalTypeAchievement type = lists.achievements[index].goal.goalType;
    // Declared before the loop so that it spans every payment, tier change and save below.
    persistence::SaveTransaction oneCommit;
    int paid = 0;
    for (auto& achievement : lists.achievements) {
        if (achievement.goal.goalType != type || !IsClaimable(achievement)) continue;
        purse.AddGem(achievement.gemReward);
        purse.AddGold(achievement.goldReward);
        // Each call advances an achievement by one tier: with progress 250, target 100 and step
        // 100, the first claim sets the target to 200 and leaves it claimable again.
        achievement.Complete();
        lists.SaveAchievements();
        ++paid;
    }
    return paid;
}

bool AnyQuestClaimable(const GoalLists& lists) {
    return std::any_of(lists.Quests.begin(), lists.Quests.end(), [](const Quest& q) { return IsClaimable(q); });
}

bool AnyAchievementClaimable(const GoalLists& lists) {
    return std::any_of(lists.achievements.begin(), lists.achievements.end(),
                       [](const Achievement& a) { return IsClaimable(a); });
}

}  // namespace progress
