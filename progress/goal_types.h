#pragma once
// What a daily quest or an achievement counts. The numbers are the values the designer
// data and the game have always used; the names are how the data files write them.

#include <array>
#include <string_view>

namespace progress {

enum class GoalTypeDaily {
    CompleteLevels = 0,
    KillBoss = 1,
    SpendGold = 2,
    UseBooster = 3,
    HeadShots = 4,
    CompleteLevelWithOutDie = 5,
    UpgradeWeapon = 6,
    BuyItem = 7,
    SpendGem = 8,
};

enum class GoalTypeAchievement {
    spendGolds = 0,
    UseMystucalArrows = 1,
    KillEnemys = 2,
    DefeatBoss = 3,
    UseBooster = 4,
    HeadShot = 5,
    SpendGem = 6,
    OwnWeapons = 7,
    PlayGame = 8,
};

inline constexpr std::array<std::string_view, 9> kGoalTypeDailyNames = {
    "CompleteLevels", "KillBoss", "SpendGold", "UseBooster", "HeadShots",
    "CompleteLevelWithOutDie", "UpgradeWeapon", "BuyItem", "SpendGem"};

inline constexpr std::array<std::string_view, 9> kGoalTypeAchievementNames = {
    "spendGolds", "UseMystucalArrows", "KillEnemys", "DefeatBoss", "UseBooster",
    "HeadShot", "SpendGem", "OwnWeapons", "PlayGame"};

}  // namespace progress
