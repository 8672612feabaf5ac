/*
 * Writes quest and achievement progress to separate saves, turning each live list into its
 * persistence form first, and finds the published lists through the application registry.
 */
#include "progress/goal_lists.h"

#include "persistence/copy_back.h"
#include "persistence/save_system.h"
#include "platform/core/registry.h"

namespace progress {

void GoalLists::SaveQuestData() const { persistence::SaveSystem::SaveQuests(persistence::questProgress(Quests)); }

void GoalLists::SaveAchievements() const {
    persistence::SaveSystem::SaveAchievements(persistence::achievementProgress(achievements));
}

GoalLists* GoalLists::published() { return platform::AppRegistry::get().instance<GoalLists>(); }

}  // namespace progress
