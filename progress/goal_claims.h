#pragma once
// Claiming the reward of a reached quest or achievement. A claim takes every goal of the
// same type that is claimable at that moment, so two quests that count the same thing are
// settled together; a goal that is not reached, or a quest already taken this period, is
// left alone and pays nothing.

#include "progress/goal_lists.h"
#include "progress/reward_purse.h"

#include <cstddef>

namespace progress {

// A quest can be claimed when its target is reached and its reward not yet taken this period.
bool IsClaimable(const Quest& quest);
// An achievement can be claimed whenever its progress reaches the current tier's target.
bool IsClaimable(const Achievement& achievement);

// Claims quest `index` and every other claimable quest of its type, in list order: each is
// completed, the quests are saved, then its gems and gold are paid. Returns how many quests
// were paid (0 when quest `index` does not exist or is not claimable).
int ClaimQuest(GoalLists& lists, std::size_t index, RewardPurse& purse);

// Claims achievement `index` and every other claimable achievement of its type: each pays its
// gems and gold and moves on to its next tier; the achievements are saved after each.
// Returns how many achievements were paid.
int ClaimAchievement(GoalLists& lists, std::size_t index, RewardPurse& purse);

// The quest and achievement badges: is there anything to claim?
bool AnyQuestClaimable(const GoalLists& lists);
bool AnyAchievementClaimable(const GoalLists& lists);

}  // namespace progress
