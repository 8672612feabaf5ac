#pragma once
// The daily quests and the achievements, with the two saves that write their progress.
// The game manager holds them (and publishes them as this type) so that whatever counts an
// event - battle, shops, the purse - can reach them without knowing the app shell.

#include "progress/achievement.h"
#include "progress/quest.h"

#include <vector>

namespace progress {

class GoalLists {
public:
    std::vector<Quest> Quests;
    std::vector<Achievement> achievements;

    // Writes "quests.vesk" / "Achievements.vesk" from the live lists.
    void SaveQuestData() const;
    void SaveAchievements() const;

    // Runs `f` on every quest goal / achievement goal; the goal operations themselves pick
    // out the goals of their own type.
    template <class F>
    void eachQuestGoal(F&& f) {
        for (auto& quest : Quests) f(quest.goal);
    }
    template <class F>
    void eachAchievementGoal(F&& f) {
        for (auto& achievement : achievements) f(achievement.goal);
    }

    // The published lists, or null before the game manager exists.
    static GoalLists* published();
};

}  // namespace progress
