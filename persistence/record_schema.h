/*
 * Builds a compile-time table for each record type, pairing member names as text with pointers to
 * the fields that hold them. The codec walks these tables in both directions, using the text as
 * the lookup key, the field's C++ type as the expected kind and the listing order as the writing
 * order. Changing any of these changes the data written, and an added field makes streams that
 * lack it fail to decode.
 */
#pragma once
// For every save record: its class name in the stream and its members in stream order,
// each tied to the record field it is read into and written from.

#include "persistence/save_records.h"

#include <tuple>

namespace persistence {

template <class Record, class Value>
struct Field {
    const char* name;
    Value Record::*member;
};

// Deduces the record and value types from the member pointer, so the entries below need not spell
// them.
template <class Record, class Value>
constexpr Field<Record, Value> field(const char* name, Value Record::*member) {
    return {name, member};
}

// Has no general definition, so using a record without a schema fails to compile.
template <class Record>
struct Schema;

// The class name is the C++ type name turned into text, so renaming a struct changes what is
// written and what is accepted. The field list is variadic because it contains commas between
// entries.
#define BOWFALL_RECORD_SCHEMA(Record, ...)                              \
    template <>                                                         \
    struct Schema<Record> {                                             \
        static constexpr const char* className = #Record;               \
        static constexpr auto fields = std::make_tuple(__VA_ARGS__);    \
    }

BOWFALL_RECORD_SCHEMA(CurrencyData, field("gold", &CurrencyData::gold), field("gem", &CurrencyData::gem),
                      field("fragmentsOfBasicBow", &CurrencyData::fragmentsOfBasicBow),
                      field("fragmentsOfBounceBow", &CurrencyData::fragmentsOfBounceBow),
                      field("fragmentsOfNaturalBow", &CurrencyData::fragmentsOfNaturalBow),
                      field("fragmentsOfPowerBow", &CurrencyData::fragmentsOfPowerBow),
                      field("fragmentsOfShieldBow", &CurrencyData::fragmentsOfShieldBow),
                      field("fragmentsOfSplitBow", &CurrencyData::fragmentsOfSplitBow),
                      field("fragmentsOfTripleBow", &CurrencyData::fragmentsOfTripleBow),
                      field("fireArrow", &CurrencyData::fireArrow), field("iceArrow", &CurrencyData::iceArrow),
                      field("poisonArrow", &CurrencyData::poisonArrow),
                      field("thunderArrow", &CurrencyData::thunderArrow),
                      field("ExplosiveArrow", &CurrencyData::ExplosiveArrow),
                      field("lightArrow", &CurrencyData::lightArrow), field("healers", &CurrencyData::healers),
                      field("shields", &CurrencyData::shields), field("tripleShots", &CurrencyData::tripleShots));

// Not in the dispatcher's list of root records, so a graph with this class as its root is refused.
BOWFALL_RECORD_SCHEMA(WeaponData, field("Id", &WeaponData::Id), field("Level", &WeaponData::Level),
                      field("Star", &WeaponData::Star), field("WasOwned", &WeaponData::WasOwned),
                      field("WasEquiped", &WeaponData::WasEquiped));

// WasEqiped is spelled differently from WasEquiped in the weapon and outfit records; each text
// must match the stream exactly.
BOWFALL_RECORD_SCHEMA(HeadSkinData, field("Id", &HeadSkinData::Id), field("WasOwned", &HeadSkinData::WasOwned),
                      field("WasEqiped", &HeadSkinData::WasEqiped));

BOWFALL_RECORD_SCHEMA(OutfitSkinData, field("Id", &OutfitSkinData::Id), field("WasOwned", &OutfitSkinData::WasOwned),
                      field("WasEquiped", &OutfitSkinData::WasEquiped));

BOWFALL_RECORD_SCHEMA(ItemsData, field("weaponDatas", &ItemsData::weaponDatas),
                      field("HeadSkinDatas", &ItemsData::HeadSkinDatas),
                      field("OutfitSkinDatas", &ItemsData::OutfitSkinDatas));

BOWFALL_RECORD_SCHEMA(TimeData, field("dailyTime", &TimeData::dailyTime));

BOWFALL_RECORD_SCHEMA(DailyRewardData, field("timeGotGemDailyReward", &DailyRewardData::timeGotGemDailyReward),
                      field("timeGotGoldDailyReward", &DailyRewardData::timeGotGoldDailyReward),
                      field("WasGetDailyReward", &DailyRewardData::WasGetDailyReward));

BOWFALL_RECORD_SCHEMA(MusicData, field("BackgroundMusic", &MusicData::BackgroundMusic),
                      field("Sound", &MusicData::Sound));

BOWFALL_RECORD_SCHEMA(sLevelCampaignData, field("WasGetReward", &sLevelCampaignData::WasGetReward));

BOWFALL_RECORD_SCHEMA(CampaignRewardData, field("Levels", &CampaignRewardData::Levels));

// The key isActivate here and IsActivate in AchievementData differ in case, so making them alike
// would change the stream format.
BOWFALL_RECORD_SCHEMA(QuestData, field("isActivate", &QuestData::isActivate),
                      field("currentAmount", &QuestData::currentAmount));

BOWFALL_RECORD_SCHEMA(QuestsData, field("arrQuests", &QuestsData::arrQuests));

// Correcting the spelling of currentAmout or RequiedAmout would make streams written with these
// names fail with a missing member.
BOWFALL_RECORD_SCHEMA(AchievementData, field("IsActivate", &AchievementData::IsActivate),
                      field("currentAmout", &AchievementData::currentAmout),
                      field("RequiedAmout", &AchievementData::RequiedAmout));

BOWFALL_RECORD_SCHEMA(AchievementsData, field("arrAchievements", &AchievementsData::arrAchievements));

#undef BOWFALL_RECORD_SCHEMA

}  // namespace persistence
