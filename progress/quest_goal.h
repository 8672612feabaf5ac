#pragma once
// The goal of a daily quest: what it counts, the target and the progress. Each counting
// operation moves the goal only when the goal counts that kind of event, so callers simply
// call it on every quest. Progress keeps counting past the target.

#include "progress/goal_types.h"

#include <cstdint>

namespace progress {

struct QuestGoal {
    GoalTypeDaily goalType = GoalTypeDaily::CompleteLevels;
    std::int32_t requiedAmount = 1;
    std::int32_t currentAmount = 0;

    bool IsReached() const { return currentAmount >= requiedAmount; }

    void CompleteLevels() { count(GoalTypeDaily::CompleteLevels, 1); }
    void KillBoss() { count(GoalTypeDaily::KillBoss, 1); }
    void SpendGold(int gold) { count(GoalTypeDaily::SpendGold, gold); }
    void UseBooster() { count(GoalTypeDaily::UseBooster, 1); }
    void HeadShots() { count(GoalTypeDaily::HeadShots, 1); }
    void CompleteLevelWithOutDie() { count(GoalTypeDaily::CompleteLevelWithOutDie, 1); }
    void UpgradeWeapon() { count(GoalTypeDaily::UpgradeWeapon, 1); }
    void BuyItem() { count(GoalTypeDaily::BuyItem, 1); }
    void SpendGem(int gem) { count(GoalTypeDaily::SpendGem, gem); }

private:
    void count(GoalTypeDaily type, int amount);
};

}  // namespace progress
