#include "progress/achievement_goal.h"
#include "progress/quest_goal.h"

#include <cstdint>
#include <limits>

namespace progress {

namespace {

// Progress is a 32-bit count in the save files; a long-lived achievement stops at the top
// instead of wrapping round to a negative number.
std::int32_t addCapped(std::int32_t current, int amount) {
    const std::int64_t sum = static_cast<std::int64_t>(current) + amount;
    if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(sum);
}

}  // namespace

void QuestGoal::count(GoalTypeDaily type, int amount) {
    if (goalType == type) currentAmount = addCapped(currentAmount, amount);
}

void AchievementGoal::count(GoalTypeAchievement type, int amount) {
    if (goalType == type) currentAmount = addCapped(currentAmount, amount);
}

}  // namespace progress
