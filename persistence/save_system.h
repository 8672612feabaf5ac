#pragma once
// Writes and reads the eight save files. Stateless: it reaches the data folder, the clock
// and the save settings through the registry. Every save rewrites its whole file atomically;
// every load hands back a fresh record, or nothing when the file is missing or unusable.

#include "persistence/save_records.h"
#include "platform/storage/date_time.h"

#include <optional>
#include <span>

namespace persistence {

class SaveSystem {
public:
    SaveSystem() = delete;

    // Each save returns whether the file was written; a failure is logged and the previous
    // file stays as it was.
    static bool SaveCurrency(const CurrencyData& currency);
    template <CurrencyCounts Currency>
    static bool SaveCurrency(const Currency& currency) {
        return SaveCurrency(CurrencyData(currency));
    }
    static std::optional<CurrencyData> LoadCurrency();

    static bool SaveItems(const ItemsData& items);
    template <ItemsCatalogue ItemsManager>
    static bool SaveItems(const ItemsManager& itemsManager) {
        return SaveItems(ItemsData(itemsManager));
    }
    static std::optional<ItemsData> LoadItems();

    // Stores the time in its binary form; a local time is stored as its UTC instant.
    static bool SaveDailyTime(platform::DateTime time);
    static std::optional<TimeData> LoadDailyTime();

    static bool SaveDailyReward(int gold, int gem, bool IsGetDaily);
    static std::optional<DailyRewardData> LoadDailyReward();

    // Both are "off" switches: true means switched off.
    static bool SaveMusic(bool bgMusic, bool sound);
    static std::optional<MusicData> LoadMusic();

    static bool SaveCampaignReward(std::span<const sLevelCampaignData> levels);
    static std::optional<CampaignRewardData> LoadCampaignReward();

    static bool SaveQuests(std::span<const QuestData> quests);
    static std::optional<QuestsData> LoadQuests();

    static bool SaveAchievements(std::span<const AchievementData> achievements);
    static std::optional<AchievementsData> LoadAchievement();
};

}  // namespace persistence
