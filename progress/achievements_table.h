#pragma once
// The achievement list of the quest screen (see GoalListScreen): one BodyAchievement per
// achievement of GameManager.achievements, and its badge.

#include "progress/body_achievement.h"
#include "progress/goal_claims.h"
#include "progress/goal_list_screen.h"

namespace progress {

class AchievementsTable;

struct AchievementsTableTraits {
    static std::size_t count(const GoalLists& lists) { return lists.achievements.size(); }
    static bool anyClaimable(const GoalLists& lists) { return AnyAchievementClaimable(lists); }
    static void bind(BodyAchievement& entry, std::size_t index, AchievementsTable& list);
};

class AchievementsTable : public GoalListScreen<AchievementsTable, BodyAchievement, AchievementsTableTraits> {
public:
    EntryTemplate& achievementBody = entryTemplate_;
    std::vector<platform::Ref<BodyAchievement>>& arrAchieBodys = entries_;
};

inline void AchievementsTableTraits::bind(BodyAchievement& entry, std::size_t index, AchievementsTable& list) {
    entry.achievement = index;
    entry.list = &list;
}

}  // namespace progress
