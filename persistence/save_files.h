#pragma once
// The eight save files and the record class at the root of each.

#include <array>
#include <string_view>

namespace persistence {

struct SaveFile {
    std::string_view fileName;
    std::string_view rootClass;
};

inline constexpr std::array<SaveFile, 8> kSaveFiles = {{
    {"Currency.vesk", "CurrencyData"},
    {"Items.vesk", "ItemsData"},
    {"DailyTimes.vesk", "TimeData"},
    {"DailyReward.vesk", "DailyRewardData"},
    {"music.vesk", "MusicData"},
    {"CampaignReward.vesk", "CampaignRewardData"},
    {"quests.vesk", "QuestsData"},
    {"Achievements.vesk", "AchievementsData"},
}};

}  // namespace persistence
