/*
 * Keeps the player's counts and saves them after each change made through its methods. The
 * constructor fills in the new player's counts, awake replaces them with the saved ones if there
 * are any, and start fetches the catalogue that most id lookups need. A change runs inside one
 * save transaction: it first moves the matching goals, then adds the signed amount to the count
 * and saves. Ids become counts through the kind of the catalogue entry they select; an id that
 * selects nothing changes no count and reads as 0.
 */
#include "economy/currency.h"

#include "economy/items_manager.h"
#include "persistence/copy_back.h"
#include "persistence/save_system.h"
#include "persistence/save_transaction.h"
#include "platform/core/engine.h"
#include "progress/goal_lists.h"

#include <limits>

namespace economy {

namespace {

// Counts have no floor or ceiling of their own, but they are 32-bit in the save file:
// an addition past the ends stops there instead of wrapping round.
std::int32_t addCapped(std::int32_t current, int amount) {
    // Widening before the addition keeps the sum exact: 2147483000 + 1000 gives 2147484000, which
    // is over the 32-bit limit, so 2147483647 is returned.
    const std::int64_t sum = static_cast<std::int64_t>(current) + amount;
    if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(sum);
}

// The amount spent, as a positive number (spending INT_MIN cannot be negated).
int spent(int amount) { return amount == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -amount; }

// Null for a negative id or one past the end, so callers can pass an id on unchecked; the pointer
// refers into the list itself, not to a copy.
template <class T>
const T* at(const std::vector<T>& list, int id) {
    return id >= 0 && static_cast<std::size_t>(id) < list.size() ? &list[static_cast<std::size_t>(id)] : nullptr;
}

}  // namespace

Currency::Currency(const Purse& startPurse) : SingleInstance(platform::Tick::None) {
    persistence::copyBack(startPurse, *this);
}

void Currency::awake() {
    // Claimed quest and achievement rewards are paid into the scene's purse through here.
    publishAs<progress::RewardPurse>(*this);
    // Runs after the constructor, so saved counts win over the start purse; without a save the
    // start counts stay.
    if (const auto saved = persistence::SaveSystem::LoadCurrency()) persistence::copyBack(*saved, *this);
}

void Currency::start() { itemsManager = ItemsManager::Instance(); }

const ItemsManager* Currency::catalogue() const { return itemsManager.get(); }

void Currency::save() const { persistence::SaveSystem::SaveCurrency(*this); }

// The field must be one of this purse's own counts, because save writes the whole object and not
// the field passed in. An amount of 0 still writes.
void Currency::addAndSave(std::int32_t& field, int amount) {
    field = addCapped(field, amount);
    save();
}

// A change that moves goals saves them and the purse in one commit.

void Currency::AddGold(int amount) {
    // Declared ahead of the goal saves so that its scope spans them and the purse save at the end.
    persistence::SaveTransaction oneCommit;
    if (amount < 0) {
        if (auto* goals = progress::GoalLists::published()) {
            // Goals take the spent amount as a positive number: AddGold(-50) reports 50 to each
            // goal and then lowers gold by 50. Income skips this block.
            goals->eachQuestGoal([&](progress::QuestGoal& g) { g.SpendGold(spent(amount)); });
            goals->SaveQuestData();
            goals->eachAchievementGoal([&](progress::AchievementGoal& g) { g.spendGolds(spent(amount)); });
            goals->SaveAchievements();
        }
    }
    addAndSave(gold, amount);
}

void Currency::AddGem(int amount) {
    persistence::SaveTransaction oneCommit;
    if (amount < 0) {
        // With no goal lists published the gems are still spent; only the goal progress is left
        // out.
        if (auto* goals = progress::GoalLists::published()) {
            goals->eachQuestGoal([&](progress::QuestGoal& g) { g.SpendGem(spent(amount)); });
            goals->SaveQuestData();
            goals->eachAchievementGoal([&](progress::AchievementGoal& g) { g.SpendGem(spent(amount)); });
            goals->SaveAchievements();
        }
    }
    addAndSave(gem, amount);
}

// Self is Currency or const Currency, so Field becomes a writable or a read-only pointer to match.
// Every return needs that same type for auto to be deduced, hence Field{nullptr} rather than a
// bare nullptr.
template <class Self>
auto* Currency::arrowField(Self& self, int id) {
    using Field = decltype(&self.gold);
    const ItemsManager* items = self.catalogue();
    const Accessories* entry = items ? at(items->arrArrows, id) : nullptr;
    if (entry == nullptr) return Field{nullptr};
    switch (entry->typeAccessories) {
        case TypeAccessories::FireArrow: return &self.fireArrow;
        case TypeAccessories::IceArrow: return &self.iceArrow;
        case TypeAccessories::PoisonArrow: return &self.poisonArrow;
        case TypeAccessories::ThunderArrow: return &self.thunderArrow;
        case TypeAccessories::ExplosiveArrow: return &self.ExplosiveArrow;
        case TypeAccessories::LightArrow: return &self.lightArrow;
        // Entries of other kinds, such as NormalArrow, have no count here: adding to them changes
        // nothing and reading them gives 0.
        default: return Field{nullptr};
    }
}

// The id is a position in arrBoosters, but the kind of the entry found there picks the count, so
// the list can be reordered without a change here.
std::int32_t* Currency::boosterField(int id) {
    const ItemsManager* items = catalogue();
    const Accessories* entry = items ? at(items->arrBoosters, id) : nullptr;
    if (entry == nullptr) return nullptr;
    switch (entry->typeAccessories) {
        case TypeAccessories::Gold: return &gold;  // the shop sells gold through the booster list
        case TypeAccessories::Healer: return &healers;
        case TypeAccessories::Shield: return &shields;
        case TypeAccessories::TripleShot: return &tripleShots;
        default: return nullptr;
    }
}

std::int32_t* Currency::partField(int id) {
    const ItemsManager* items = catalogue();
    const Accessories* entry = items ? at(items->arrWeaponParts, id) : nullptr;
    TypeWeapon weapon{};
    // weaponOfPart runs only for an existing entry, and weapon is used only after it returned
    // true.
    if (entry == nullptr || !weaponOfPart(entry->typeAccessories, weapon)) return nullptr;
    switch (weapon) {
        case TypeWeapon::BasicBow: return &fragmentsOfBasicBow;
        case TypeWeapon::BounceBow: return &fragmentsOfBounceBow;
        case TypeWeapon::NaturalBow: return &fragmentsOfNaturalBow;
        case TypeWeapon::PowerBow: return &fragmentsOfPowerBow;
        case TypeWeapon::ShieldBow: return &fragmentsOfShieldBow;
        case TypeWeapon::SplitBow: return &fragmentsOfSplitBow;
        case TypeWeapon::TripleBow: return &fragmentsOfTripleBow;
    }
    return nullptr;
}

// Reaches the same fragment counts as partField, but from a position in arrWeapons: a BasicBow
// entry there and a BasicBowPart lot both lead to fragmentsOfBasicBow.
template <class Self>
auto* Currency::weaponField(Self& self, int id) {
    using Field = decltype(&self.gold);
    const ItemsManager* items = self.catalogue();
    const Weapons* bow = items ? at(items->arrWeapons, id) : nullptr;
    if (bow == nullptr) return Field{nullptr};
    switch (bow->typeWeapon) {
        case TypeWeapon::BasicBow: return &self.fragmentsOfBasicBow;
        case TypeWeapon::BounceBow: return &self.fragmentsOfBounceBow;
        case TypeWeapon::NaturalBow: return &self.fragmentsOfNaturalBow;
        case TypeWeapon::PowerBow: return &self.fragmentsOfPowerBow;
        case TypeWeapon::ShieldBow: return &self.fragmentsOfShieldBow;
        case TypeWeapon::SplitBow: return &self.fragmentsOfSplitBow;
        case TypeWeapon::TripleBow: return &self.fragmentsOfTripleBow;
    }
    return Field{nullptr};
}

void Currency::SetCountArrow(int id, int countArrow) {
    persistence::SaveTransaction oneCommit;
    // Goals count uses, not arrows, and they count even a use that selects no stock.
    if (countArrow < 0) {
        if (auto* goals = progress::GoalLists::published()) {
            // One call is one use whatever its size: a countArrow of -3 calls this once on each
            // goal, not three times.
            goals->eachAchievementGoal([](progress::AchievementGoal& g) { g.UseMystucalArrows(); });
            goals->SaveAchievements();
        }
    }
    if (std::int32_t* field = arrowField(*this, id)) addAndSave(*field, countArrow);
}

void Currency::SetCountBooster(int id, int countBooster) {
    persistence::SaveTransaction oneCommit;
    if (countBooster < 0) {
        if (auto* goals = progress::GoalLists::published()) {
            goals->eachAchievementGoal([](progress::AchievementGoal& g) { g.UseBooster(); });
            goals->SaveAchievements();
            goals->eachQuestGoal([](progress::QuestGoal& g) { g.UseBooster(); });
            goals->SaveQuestData();
        }
    }
    if (std::int32_t* field = boosterField(id)) addAndSave(*field, countBooster);
}

void Currency::SetCountFragByTypeAccessories(int id, int countPart) {
    persistence::SaveTransaction oneCommit;
    // Only a gain moves the goals, once per call and even if the id selects no count; spending
    // fragments moves none.
    if (countPart > 0) {
        if (auto* goals = progress::GoalLists::published()) {
            goals->eachAchievementGoal([](progress::AchievementGoal& g) { g.OwnWeapons(); });
            goals->SaveAchievements();
        }
    }
    if (std::int32_t* field = partField(id)) addAndSave(*field, countPart);
}

void Currency::SetCountFragByTypeWeapon(int id, int countPart) {
    persistence::SaveTransaction oneCommit;
    if (countPart > 0) {
        if (auto* goals = progress::GoalLists::published()) {
            goals->eachAchievementGoal([](progress::AchievementGoal& g) { g.OwnWeapons(); });
            goals->SaveAchievements();
        }
    }
    if (std::int32_t* field = weaponField(*this, id)) addAndSave(*field, countPart);
}

int Currency::GetCountArrow(int id) const {
    const std::int32_t* field = arrowField(*this, id);
    return field ? *field : 0;
}

// Takes a TypeOfBooster value, while SetCountBooster takes a position in arrBoosters, so the same
// number can mean different boosters. No catalogue is needed here.
int Currency::GetCountBooster(int id) const {
    switch (id) {
        case static_cast<int>(TypeOfBooster::healer): return healers;
        case static_cast<int>(TypeOfBooster::Shield): return shields;
        case static_cast<int>(TypeOfBooster::TripleShot): return tripleShots;
        default: return 0;
    }
}

int Currency::GetCountFragByIdWeapon(int id) const {
    const std::int32_t* field = weaponField(*this, id);
    return field ? *field : 0;
}

}  // namespace economy
