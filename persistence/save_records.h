/*
 * Defines value types that stand between the live game objects and the encoded save files. A
 * default-built record holds zeros, false flags and empty lists; the other constructors copy what
 * they are given, so a record keeps no tie to its source and later changes there do not reach it.
 * The two templated constructors take any type that meets the concepts in live_concepts.h, which
 * spares this header from knowing the live classes. Equality is memberwise throughout, and lists
 * compare element by element in order.
 */
#pragma once
// The records the eight save files hold. Member names, order and types are what reaches the
// files, so they keep the spellings the game has always written (WasEqiped, currentAmout, ...).
// Plain data: a save builds one from the live objects, a load hands one back to copy from.

#include "persistence/live_concepts.h"

#include <cstdint>
#include <span>
#include <vector>

namespace persistence {

// A count added here must also be added to the copying constructor's list. Left out there, it
// still compiles, and its default quietly gives 0 whatever the live object holds.
struct CurrencyData {
    std::int32_t gold = 0;
    std::int32_t gem = 0;
    std::int32_t fragmentsOfBasicBow = 0;
    std::int32_t fragmentsOfBounceBow = 0;
    std::int32_t fragmentsOfNaturalBow = 0;
    std::int32_t fragmentsOfPowerBow = 0;
    std::int32_t fragmentsOfShieldBow = 0;
    std::int32_t fragmentsOfSplitBow = 0;
    std::int32_t fragmentsOfTripleBow = 0;
    std::int32_t fireArrow = 0;
    std::int32_t iceArrow = 0;
    std::int32_t poisonArrow = 0;
    std::int32_t thunderArrow = 0;
    std::int32_t ExplosiveArrow = 0;
    std::int32_t lightArrow = 0;
    std::int32_t healers = 0;
    std::int32_t shields = 0;
    std::int32_t tripleShots = 0;

    CurrencyData() = default;
    // Copies the 18 counts of the live purse.
    template <CurrencyCounts Currency>
    explicit CurrencyData(const Currency& c)
        : gold(c.gold), gem(c.gem), fragmentsOfBasicBow(c.fragmentsOfBasicBow),
          fragmentsOfBounceBow(c.fragmentsOfBounceBow), fragmentsOfNaturalBow(c.fragmentsOfNaturalBow),
          fragmentsOfPowerBow(c.fragmentsOfPowerBow), fragmentsOfShieldBow(c.fragmentsOfShieldBow),
          fragmentsOfSplitBow(c.fragmentsOfSplitBow), fragmentsOfTripleBow(c.fragmentsOfTripleBow),
          fireArrow(c.fireArrow), iceArrow(c.iceArrow), poisonArrow(c.poisonArrow), thunderArrow(c.thunderArrow),
          ExplosiveArrow(c.ExplosiveArrow), lightArrow(c.lightArrow), healers(c.healers), shields(c.shields),
          tripleShots(c.tripleShots) {}

    friend bool operator==(const CurrencyData&, const CurrencyData&) = default;
};

struct WeaponData {
    std::int32_t Id = 0;
    std::int32_t Level = 0;
    std::int32_t Star = 0;
    bool WasOwned = false;
    bool WasEquiped = false;

    WeaponData() = default;
    // Three ints and then two bools in a row: arguments swapped within either group compile
    // without complaint, so check the order at each call.
    WeaponData(int id, int level, int star, bool wasOwned, bool wasEquiped)
        : Id(id), Level(level), Star(star), WasOwned(wasOwned), WasEquiped(wasEquiped) {}

    friend bool operator==(const WeaponData&, const WeaponData&) = default;
};

struct HeadSkinData {
    std::int32_t Id = 0;
    bool WasOwned = false;
    // Spelled without the "u" that WeaponData and OutfitSkinData have. Making the three alike
    // would change a name that reaches the file.
    bool WasEqiped = false;

    HeadSkinData() = default;
    HeadSkinData(int id, bool wasOwned, bool wasEquiped) : Id(id), WasOwned(wasOwned), WasEqiped(wasEquiped) {}

    friend bool operator==(const HeadSkinData&, const HeadSkinData&) = default;
};

struct OutfitSkinData {
    std::int32_t Id = 0;
    bool WasOwned = false;
    bool WasEquiped = false;

    OutfitSkinData() = default;
    OutfitSkinData(int id, bool wasOwned, bool wasEquiped) : Id(id), WasOwned(wasOwned), WasEquiped(wasEquiped) {}

    friend bool operator==(const OutfitSkinData&, const OutfitSkinData&) = default;
};

struct ItemsData {
    // The three lists are independent and may differ in length. An entry's place in one says
    // nothing about the same place in another.
    std::vector<WeaponData> weaponDatas;
    std::vector<HeadSkinData> HeadSkinDatas;
    std::vector<OutfitSkinData> OutfitSkinDatas;

    ItemsData() = default;
    // One element per catalogue entry, in catalogue order.
    template <ItemsCatalogue ItemsManager>
    explicit ItemsData(const ItemsManager& m) {
        // std::size accepts built-in arrays as well as containers, so the catalogue may use
        // either. Reserving first means the list is allocated once.
        weaponDatas.reserve(std::size(m.arrWeapons));
        for (const auto& bow : m.arrWeapons) {
            weaponDatas.emplace_back(bow.idSkin, bow.level, bow.stars, bow.WasOwned, bow.WasEquiped);
        }
        // Outfits are filled before heads, although the heads are declared first. Each loop
        // touches only its own list, so the fill order does not matter; the declaration order
        // does.
        OutfitSkinDatas.reserve(std::size(m.arrClothes));
        for (const auto& clothes : m.arrClothes) {
            OutfitSkinDatas.emplace_back(clothes.idSkin, clothes.WasOwned, clothes.WasEquiped);
        }
        HeadSkinDatas.reserve(std::size(m.arrHeads));
        for (const auto& head : m.arrHeads) HeadSkinDatas.emplace_back(head.idSkin, head.WasOwned, head.WasEquiped);
    }

    friend bool operator==(const ItemsData&, const ItemsData&) = default;
};

// The start of the current daily period, in the 64-bit binary date form.
struct TimeData {
    std::int64_t dailyTime = 0;

    TimeData() = default;
    // Explicit, so a bare integer cannot turn into a time record unnoticed.
    explicit TimeData(std::int64_t time) : dailyTime(time) {}

    friend bool operator==(const TimeData&, const TimeData&) = default;
};

struct DailyRewardData {
    // DailyRewardData(3, 1, true) stores 1 here and 3 in the gold member below. Both are plain
    // integers, so a mix-up would not be caught by the compiler.
    std::int32_t timeGotGemDailyReward = 0;
    std::int32_t timeGotGoldDailyReward = 0;
    bool WasGetDailyReward = false;

    DailyRewardData() = default;
    // Gold first here, gem first in the file: callers have always passed them this way round.
    DailyRewardData(int goldDaily, int gemDaily, bool WasGetDaily)
        : timeGotGemDailyReward(gemDaily), timeGotGoldDailyReward(goldDaily), WasGetDailyReward(WasGetDaily) {}

    friend bool operator==(const DailyRewardData&, const DailyRewardData&) = default;
};

// Both members are "off" switches: true means switched off.
struct MusicData {
    // The false default therefore leaves both music and sound on. A caller holding an "enabled"
    // flag has to invert it before passing it in.
    bool BackgroundMusic = false;
    bool Sound = false;

    MusicData() = default;
    MusicData(bool bgMusic, bool sound) : BackgroundMusic(bgMusic), Sound(sound) {}

    friend bool operator==(const MusicData&, const MusicData&) = default;
};

struct sLevelCampaignData {
    // No level number is kept, so only the position in CampaignRewardData's list tells which level
    // a flag belongs to. Reordering or dropping elements would shift rewards to other levels.
    bool WasGetReward = false;

    friend bool operator==(const sLevelCampaignData&, const sLevelCampaignData&) = default;
};

struct CampaignRewardData {
    std::vector<sLevelCampaignData> Levels;

    CampaignRewardData() = default;
    // Copies the elements, so the span need only stay valid during the call; an empty span gives
    // an empty list.
    explicit CampaignRewardData(std::span<const sLevelCampaignData> arrlevels) : Levels(arrlevels.begin(), arrlevels.end()) {}

    friend bool operator==(const CampaignRewardData&, const CampaignRewardData&) = default;
};

// Carries no id, so a quest is known only by its index in arrQuests. With no constructor declared,
// it is filled by braces in member order, as in {true, 5}.
struct QuestData {
    bool isActivate = false;
    std::int32_t currentAmount = 0;

    friend bool operator==(const QuestData&, const QuestData&) = default;
};

struct QuestsData {
    std::vector<QuestData> arrQuests;

    QuestsData() = default;
    explicit QuestsData(std::span<const QuestData> quests) : arrQuests(quests.begin(), quests.end()) {}

    friend bool operator==(const QuestsData&, const QuestsData&) = default;
};

struct AchievementData {
    bool IsActivate = false;
    // Not the same spelling as QuestData's currentAmount; the two names are separate and cannot be
    // swapped for one another.
    std::int32_t currentAmout = 0;
    std::int32_t RequiedAmout = 0;

    friend bool operator==(const AchievementData&, const AchievementData&) = default;
};

struct AchievementsData {
    // As with quests, the index is the only link between an element and its achievement, so the
    // order must be kept from save to load.
    std::vector<AchievementData> arrAchievements;

    AchievementsData() = default;
    explicit AchievementsData(std::span<const AchievementData> achievents)
        : arrAchievements(achievents.begin(), achievents.end()) {}

    friend bool operator==(const AchievementsData&, const AchievementsData&) = default;
};

}  // namespace persistence
