/*
 * Turns each save record into an object graph and back, with one fixed file name per record type.
 * A save goes through toGraph, under the configured library name, to writeSaveGraph; a load takes
 * the bytes through nrbf::decode and fromGraph to a record. Both paths live in two templates, and
 * the public methods supply the record type, the file name and the line for a missing file.
 */
#include "persistence/save_system.h"

#include "persistence/nrbf_reader.h"
#include "persistence/record_codec.h"
#include "persistence/save_file_io.h"
#include "persistence/save_settings.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/storage/clock.h"

namespace persistence {

namespace {

// Looked up again at each save, so settings published later count from the next save on. The name
// is returned as a copy and does not depend on the settings object afterwards.
std::string libraryName() {
    const auto* settings = platform::AppRegistry::get().service<SaveSettings>();
    return settings != nullptr ? settings->libraryName : std::string(nrbf::kDefaultLibraryName);
}

template <class Record>
bool save(std::string_view fileName, const Record& record) {
    return writeSaveGraph(fileName, toGraph(record, libraryName()));
}

template <class Record>
std::optional<Record> load(std::string_view fileName, const char* missingLine) {
    // Filled by the callback through its reference capture; it stays empty when the callback fails
    // or is not run.
    std::optional<Record> record;
    readSaveFile(fileName, missingLine, [&](std::span<const std::uint8_t> bytes, std::string& error) {
        auto decoded = nrbf::decode(bytes);
        if (!decoded.graph) {
            error = decoded.error;
            return false;
        }
        // Bytes that decode can still fail to form this record type, so the result is checked a
        // second time and fromGraph gets the same error text to fill in.
        record = fromGraph<Record>(*decoded.graph, error);
        return record.has_value();
    });
    return record;
}

}  // namespace

// A save and its load must use the same name, including its case: music.vesk and quests.vesk begin
// in lower case, the others do not.
bool SaveSystem::SaveCurrency(const CurrencyData& currency) { return save("Currency.vesk", currency); }
std::optional<CurrencyData> SaveSystem::LoadCurrency() { return load<CurrencyData>("Currency.vesk", "File not Exists!"); }

bool SaveSystem::SaveItems(const ItemsData& items) { return save("Items.vesk", items); }
std::optional<ItemsData> SaveSystem::LoadItems() { return load<ItemsData>("Items.vesk", "File not Exits!"); }

bool SaveSystem::SaveDailyTime(platform::DateTime time) {
    const auto* clock = platform::AppRegistry::get().service<platform::Clock>();
    // The conversion to binary form needs the clock, so without one the method returns before
    // anything reaches the file.
    if (clock == nullptr) {
        platform::Log::error("saves: no clock service is published; DailyTimes.vesk is not saved");
        return false;
    }
    return save("DailyTimes.vesk", TimeData(platform::toBinary(time, *clock)));
}
// Passes null where the other loads pass a text for a missing file.
std::optional<TimeData> SaveSystem::LoadDailyTime() { return load<TimeData>("DailyTimes.vesk", nullptr); }

bool SaveSystem::SaveDailyReward(int gold, int gem, bool IsGetDaily) {
    return save("DailyReward.vesk", DailyRewardData(gold, gem, IsGetDaily));
}
std::optional<DailyRewardData> SaveSystem::LoadDailyReward() {
    return load<DailyRewardData>("DailyReward.vesk", "File not exists !");
}

bool SaveSystem::SaveMusic(bool bgMusic, bool sound) { return save("music.vesk", MusicData(bgMusic, sound)); }
std::optional<MusicData> SaveSystem::LoadMusic() { return load<MusicData>("music.vesk", "File not exists !"); }

bool SaveSystem::SaveCampaignReward(std::span<const sLevelCampaignData> levels) {
    return save("CampaignReward.vesk", CampaignRewardData(levels));
}
std::optional<CampaignRewardData> SaveSystem::LoadCampaignReward() {
    return load<CampaignRewardData>("CampaignReward.vesk", "File not exists!");
}

bool SaveSystem::SaveQuests(std::span<const QuestData> quests) { return save("quests.vesk", QuestsData(quests)); }
std::optional<QuestsData> SaveSystem::LoadQuests() { return load<QuestsData>("quests.vesk", "File not exists!"); }

bool SaveSystem::SaveAchievements(std::span<const AchievementData> achievements) {
    return save("Achievements.vesk", AchievementsData(achievements));
}
std::optional<AchievementsData> SaveSystem::LoadAchievement() {
    return load<AchievementsData>("Achievements.vesk", "File not exists!");
}

}  // namespace persistence
