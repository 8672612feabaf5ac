#pragma once
// How the owners move state between their live objects and the save records. Saved arrays
// are matched to live lists by position alone (saved ids are not consulted): saved elements
// past the live length are ignored, and live entries past the saved length keep the values
// they have (the designer's, on a fresh start).

#include "persistence/live_concepts.h"
#include "persistence/save_records.h"
#include "platform/storage/date_time.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

namespace persistence {

namespace detail {
template <class Saved, class Live, class Apply>
void copyByPosition(const std::vector<Saved>& saved, Live& live, Apply apply) {
    const std::size_t n = std::min<std::size_t>(saved.size(), std::size(live));
    for (std::size_t i = 0; i < n; ++i) apply(saved[i], live[i]);
}
}  // namespace detail

template <CurrencyCounts Currency>
void copyBack(const CurrencyData& d, Currency& c) {
    c.gold = d.gold;
    c.gem = d.gem;
    c.fragmentsOfBasicBow = d.fragmentsOfBasicBow;
    c.fragmentsOfBounceBow = d.fragmentsOfBounceBow;
    c.fragmentsOfNaturalBow = d.fragmentsOfNaturalBow;
    c.fragmentsOfPowerBow = d.fragmentsOfPowerBow;
    c.fragmentsOfShieldBow = d.fragmentsOfShieldBow;
    c.fragmentsOfSplitBow = d.fragmentsOfSplitBow;
    c.fragmentsOfTripleBow = d.fragmentsOfTripleBow;
    c.fireArrow = d.fireArrow;
    c.iceArrow = d.iceArrow;
    c.poisonArrow = d.poisonArrow;
    c.thunderArrow = d.thunderArrow;
    c.ExplosiveArrow = d.ExplosiveArrow;
    c.lightArrow = d.lightArrow;
    c.healers = d.healers;
    c.shields = d.shields;
    c.tripleShots = d.tripleShots;
}

template <BowRange Weapons, OutfitRange Heads, OutfitRange Clothes>
void copyBackItems(const ItemsData& d, Weapons& arrWeapons, Heads& arrHeads, Clothes& arrClothes) {
    detail::copyByPosition(d.HeadSkinDatas, arrHeads, [](const HeadSkinData& s, auto& head) {
        head.WasOwned = s.WasOwned;
        head.WasEquiped = s.WasEqiped;
    });
    detail::copyByPosition(d.OutfitSkinDatas, arrClothes, [](const OutfitSkinData& s, auto& clothes) {
        clothes.WasOwned = s.WasOwned;
        clothes.WasEquiped = s.WasEquiped;
    });
    detail::copyByPosition(d.weaponDatas, arrWeapons, [](const WeaponData& s, auto& bow) {
        bow.level = s.Level;
        bow.stars = s.Star;
        bow.WasOwned = s.WasOwned;
        bow.WasEquiped = s.WasEquiped;
    });
}

template <ItemsCatalogue ItemsManager>
void copyBackItems(const ItemsData& d, ItemsManager& m) {
    copyBackItems(d, m.arrWeapons, m.arrHeads, m.arrClothes);
}

template <class Levels>
    requires LevelRewardEntry<std::ranges::range_value_t<Levels>>
void copyBackLevels(const CampaignRewardData& d, Levels& arrEnchantedLevel) {
    detail::copyByPosition(d.Levels, arrEnchantedLevel,
                           [](const sLevelCampaignData& s, auto& level) { level.WasGetReward = s.WasGetReward; });
}

template <class Quests>
    requires QuestEntry<std::ranges::range_value_t<Quests>>
void copyBackQuests(const QuestsData& d, Quests& quests) {
    detail::copyByPosition(d.arrQuests, quests, [](const QuestData& s, auto& quest) {
        quest.isActive = s.isActivate;
        quest.goal.currentAmount = s.currentAmount;
    });
}

template <class Achievements>
    requires AchievementEntry<std::ranges::range_value_t<Achievements>>
void copyBackAchievements(const AchievementsData& d, Achievements& achievements) {
    detail::copyByPosition(d.arrAchievements, achievements, [](const AchievementData& s, auto& achievement) {
        achievement.isActive = s.IsActivate;
        achievement.goal.currentAmount = s.currentAmout;
        achievement.goal.requiedAmount = s.RequiedAmout;
    });
}

// The arrays the game manager hands to the saves, element i from live entry i.
template <class Levels>
    requires LevelRewardEntry<std::ranges::range_value_t<Levels>>
std::vector<sLevelCampaignData> levelRewardFlags(const Levels& arrEnchantedLevel) {
    std::vector<sLevelCampaignData> out;
    for (const auto& level : arrEnchantedLevel) out.push_back({static_cast<bool>(level.WasGetReward)});
    return out;
}

template <class Quests>
    requires QuestEntry<std::ranges::range_value_t<Quests>>
std::vector<QuestData> questProgress(const Quests& quests) {
    std::vector<QuestData> out;
    for (const auto& q : quests) out.push_back({static_cast<bool>(q.isActive), q.goal.currentAmount});
    return out;
}

template <class Achievements>
    requires AchievementEntry<std::ranges::range_value_t<Achievements>>
std::vector<AchievementData> achievementProgress(const Achievements& achievements) {
    std::vector<AchievementData> out;
    for (const auto& a : achievements) {
        out.push_back({static_cast<bool>(a.isActive), a.goal.currentAmount, a.goal.requiedAmount});
    }
    return out;
}

// The stored start of the daily period as local time of the published clock's zone;
// nothing when no clock is published or the stored value is out of range.
std::optional<platform::DateTime> dailyTimeOf(const TimeData& data);

}  // namespace persistence
