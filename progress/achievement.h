#pragma once
// An achievement: an endless tiered goal. Each claim pays the reward and raises the target
// by the goal's step; progress carries on from where it stood.

#include "progress/achievement_goal.h"

#include <cstdint>
#include <string>

namespace progress {

struct Achievement {
    bool isActive = false;  // kept in the save file with the progress
    std::string finistTitle;  // title text before the target number
    std::string lateTitle;    // title text after the target number
    std::int32_t goldReward = 0;
    std::int32_t gemReward = 0;
    AchievementGoal goal;

    // Moves on to the next tier.
    void Complete();
    // "Slay 100 foes": the title with the current target in it.
    std::string Title() const;
};

}  // namespace progress
