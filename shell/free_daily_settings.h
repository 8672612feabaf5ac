#pragma once
// The designer values of the free-rewards screen (assets/progress/free_rewards.json): what
// the gold and gem boxes pay per advertisement and how many times a day, and the daily
// bonus's gold, gems and the advertisements it waits for.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace shell {

inline constexpr const char* kFreeRewardsFile = "progress/free_rewards.json";

struct FreeBoxSettings {
    int countReward = 0;  // paid per advertisement watched
    int maxReward = 5;    // rewards per daily period
};

struct FreeDailySettings {
    FreeBoxSettings gold{300, 5};
    FreeBoxSettings gem{4, 5};
    int bonusGoldReward = 0;
    int bonusGemReward = 0;
    int bonusMaxReward = 5;  // advertisements watched through the two boxes that unlock it
};

struct FreeDailySettingsLoad {
    std::optional<FreeDailySettings> settings;
    std::string error;
};

FreeDailySettingsLoad parseFreeDailySettings(std::string_view jsonText, std::string_view sourceName);
FreeDailySettingsLoad loadFreeDailySettings(const std::filesystem::path& file);

}  // namespace shell
