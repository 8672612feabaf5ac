/*
 * Joins the quest and achievement checks into one badge answer, which is false while no lists are
 * published.
 */
#include "progress/goal_badges.h"

#include "progress/goal_claims.h"

namespace progress {

bool AnyGoalClaimable(const GoalLists& lists) { return AnyQuestClaimable(lists) || AnyAchievementClaimable(lists); }

bool AnyPublishedGoalClaimable() {
    const GoalLists* lists = GoalLists::published();
    return lists != nullptr && AnyGoalClaimable(*lists);
}

}  // namespace progress
