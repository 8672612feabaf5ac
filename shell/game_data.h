#pragma once
// Every designer data file the app-wide managers need, loaded and checked together at
// start-up. A bad file gives a message naming the file and the field; nothing half-loaded
// is handed out.

#include "economy/catalogue.h"
#include "economy/purse_loader.h"
#include "progress/achievement.h"
#include "progress/quest.h"
#include "shell/campaign_reward.h"
#include "shell/countdown_settings.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace shell {

// What the game manager is made from.
struct GameManagerData {
    std::vector<progress::Quest> Quests;
    std::vector<progress::Achievement> achievements;
    std::vector<CapaignReward> arrEnchantedLevel;
    CountdownSettings countdowns;
};

struct GameData {
    economy::Catalogue catalogue;
    economy::Purse purse;
    GameManagerData manager;
};

struct GameDataLoad {
    std::optional<GameData> data;
    std::vector<std::string> errors;  // one line per bad file
};

// The files, relative to the assets folder.
inline constexpr const char* kCatalogueFile = "economy/catalogue.json";
inline constexpr const char* kPurseFile = "economy/purse.json";
inline constexpr const char* kQuestsFile = "progress/quests.json";
inline constexpr const char* kAchievementsFile = "progress/achievements.json";
inline constexpr const char* kLevelRewardsFile = "campaign/level_rewards.json";
inline constexpr const char* kCountdownsFile = "shell/countdowns.json";

GameDataLoad loadGameData(const std::filesystem::path& assetsFolder);

}  // namespace shell
