#pragma once
// A daily quest: a one-shot goal with a gold and gem reward, claimable once per daily period.

#include "progress/quest_goal.h"

#include <cstdint>
#include <string>

namespace progress {

struct Quest {
    bool isActive = true;  // the reward has not been claimed in this daily period
    std::string title;
    std::int32_t goldReward = 0;
    std::int32_t gemReward = 0;
    QuestGoal goal;

    // Marks the reward as taken for this period.
    void Complete();
};

}  // namespace progress
