#pragma once
// The goal of an achievement: what it counts, the current tier's target, the step by which
// the target rises at each claim, and the progress, which is never reset.

#include "progress/goal_types.h"

#include <cstdint>

namespace progress {

struct AchievementGoal {
    GoalTypeAchievement goalType = GoalTypeAchievement::spendGolds;
    std::int32_t RewardPerTime = 1;
    std::int32_t requiedAmount = 1;
    std::int32_t currentAmount = 0;

    bool IsReached() const { return currentAmount >= requiedAmount; }

    void spendGolds(int gold) { count(GoalTypeAchievement::spendGolds, gold); }
    void UseMystucalArrows() { count(GoalTypeAchievement::UseMystucalArrows, 1); }
    void KillEnemys() { count(GoalTypeAchievement::KillEnemys, 1); }
    void DefeatBoss() { count(GoalTypeAchievement::DefeatBoss, 1); }
    void UseBooster() { count(GoalTypeAchievement::UseBooster, 1); }
    void HeadShot() { count(GoalTypeAchievement::HeadShot, 1); }
    void SpendGem(int gem) { count(GoalTypeAchievement::SpendGem, gem); }
    void OwnWeapons() { count(GoalTypeAchievement::OwnWeapons, 1); }
    void PlayGame() { count(GoalTypeAchievement::PlayGame, 1); }

private:
    void count(GoalTypeAchievement type, int amount);
};

}  // namespace progress
