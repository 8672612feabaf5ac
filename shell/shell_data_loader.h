#pragma once
// Loads the app shell's designer data: the campaign level rewards
// (assets/campaign/level_rewards.json) and the count-down reload values
// (assets/shell/countdowns.json).

#include "economy/catalogue.h"
#include "shell/campaign_reward.h"
#include "shell/countdown_settings.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

struct LevelRewardsLoad {
    std::vector<CapaignReward> levels;
    std::string error;
};

struct CountdownsLoad {
    std::optional<CountdownSettings> countdowns;
    std::string error;
};

// With a catalogue given, the fragment and arrow indices are checked against it.
LevelRewardsLoad loadLevelRewards(const std::filesystem::path& file, const economy::Catalogue* catalogue = nullptr);
LevelRewardsLoad parseLevelRewards(std::string_view jsonText, std::string_view sourceName,
                                   const economy::Catalogue* catalogue = nullptr);

CountdownsLoad loadCountdowns(const std::filesystem::path& file);
CountdownsLoad parseCountdowns(std::string_view jsonText, std::string_view sourceName);

}  // namespace shell
