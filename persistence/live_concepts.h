#pragma once
// What the live game objects must offer for their state to be saved and restored: the
// same-named fields the save records copy from and back into.

#include <concepts>
#include <cstddef>
#include <ranges>

namespace persistence {

template <class T>
concept CurrencyCounts = requires(T& c) {
    { c.gold } -> std::convertible_to<int>;
    { c.gem } -> std::convertible_to<int>;
    { c.fragmentsOfBasicBow } -> std::convertible_to<int>;
    { c.fragmentsOfBounceBow } -> std::convertible_to<int>;
    { c.fragmentsOfNaturalBow } -> std::convertible_to<int>;
    { c.fragmentsOfPowerBow } -> std::convertible_to<int>;
    { c.fragmentsOfShieldBow } -> std::convertible_to<int>;
    { c.fragmentsOfSplitBow } -> std::convertible_to<int>;
    { c.fragmentsOfTripleBow } -> std::convertible_to<int>;
    { c.fireArrow } -> std::convertible_to<int>;
    { c.iceArrow } -> std::convertible_to<int>;
    { c.poisonArrow } -> std::convertible_to<int>;
    { c.thunderArrow } -> std::convertible_to<int>;
    { c.ExplosiveArrow } -> std::convertible_to<int>;
    { c.lightArrow } -> std::convertible_to<int>;
    { c.healers } -> std::convertible_to<int>;
    { c.shields } -> std::convertible_to<int>;
    { c.tripleShots } -> std::convertible_to<int>;
};

// A bow of the catalogue.
template <class T>
concept BowEntry = requires(T& b) {
    { b.idSkin } -> std::convertible_to<int>;
    { b.level } -> std::convertible_to<int>;
    { b.stars } -> std::convertible_to<int>;
    { b.WasOwned } -> std::convertible_to<bool>;
    { b.WasEquiped } -> std::convertible_to<bool>;
};

// A head or clothes item of the catalogue.
template <class T>
concept OutfitEntry = requires(T& o) {
    { o.idSkin } -> std::convertible_to<int>;
    { o.WasOwned } -> std::convertible_to<bool>;
    { o.WasEquiped } -> std::convertible_to<bool>;
};

template <class T>
concept BowRange = std::ranges::sized_range<T> && std::ranges::random_access_range<T> &&
                   BowEntry<std::ranges::range_value_t<T>>;

template <class T>
concept OutfitRange = std::ranges::sized_range<T> && std::ranges::random_access_range<T> &&
                      OutfitEntry<std::ranges::range_value_t<T>>;

template <class T>
concept ItemsCatalogue = requires(T& m) {
    requires BowRange<decltype(m.arrWeapons)>;
    requires OutfitRange<decltype(m.arrHeads)>;
    requires OutfitRange<decltype(m.arrClothes)>;
};

// A daily quest: its claim state and its goal's progress.
template <class T>
concept QuestEntry = requires(T& q) {
    { q.isActive } -> std::convertible_to<bool>;
    { q.goal.currentAmount } -> std::convertible_to<int>;
};

// An achievement: its state, its goal's progress and the current tier's target.
template <class T>
concept AchievementEntry = requires(T& a) {
    { a.isActive } -> std::convertible_to<bool>;
    { a.goal.currentAmount } -> std::convertible_to<int>;
    { a.goal.requiedAmount } -> std::convertible_to<int>;
};

// A campaign level's reward record.
template <class T>
concept LevelRewardEntry = requires(T& l) {
    { l.WasGetReward } -> std::convertible_to<bool>;
};

}  // namespace persistence
