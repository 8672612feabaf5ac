/*
 * Merges the player's saved item state into the catalogue and tracks what the archer wears. On
 * awake the save is merged first, then the WasEquiped flags are scanned to set currentOutfit and
 * currentWeapon; equipping and unequipping change flag and pointer together and then save. The
 * pointers refer to elements inside the catalogue's own vectors, so those must not be resized or
 * reordered while the pointers are in use.
 */
#include "economy/items_manager.h"

#include "persistence/copy_back.h"
#include "persistence/save_system.h"
#include "platform/core/log.h"

#include <algorithm>
#include <string>

namespace economy {

using platform::Log;

ItemsManager::ItemsManager(Catalogue catalogue)
    : SingleInstance(platform::Tick::None), Catalogue(std::move(catalogue)) {}

void ItemsManager::awake() {
    mergeSaved();
    findWorn();
}

// Scans again so that flags changed between awake and start are taken up.
void ItemsManager::start() { findWorn(); }

namespace {

// A save from a longer catalogue may wear an entry this one does not have; nothing is worn in
// its place (the default shows), which is said once.
template <class Saved>
void reportWornPastTheEnd(const std::vector<Saved>& saved, std::size_t live, bool Saved::*worn, const char* what) {
    // Starts at the first index the catalogue lacks: with 12 saved and 10 live entries it looks at
    // 10 and 11. A shorter save skips the loop.
    for (std::size_t i = live; i < saved.size(); ++i) {
        if (!(saved[i].*worn)) continue;
        Log::warning(std::string("items: the save wears ") + what + " " + std::to_string(i) +
                     ", which the catalogue does not have; it is not worn");
        return;
    }
}

}  // namespace

void ItemsManager::mergeSaved() {
    const auto saved = persistence::SaveSystem::LoadItems();
    if (!saved) return;
    // The levels must be noted before the copy overwrites them. The damage loop below pairs them
    // by index, so the copy must keep the number and order of the bows.
    std::vector<std::int32_t> designerLevels;
    for (const auto& bow : arrWeapons) designerLevels.push_back(bow.level);
    persistence::copyBackItems(*saved, *this);
    reportWornPastTheEnd(saved->HeadSkinDatas, arrHeads.size(), &persistence::HeadSkinData::WasEqiped, "head item");
    reportWornPastTheEnd(saved->OutfitSkinDatas, arrClothes.size(), &persistence::OutfitSkinData::WasEquiped,
                         "clothes item");
    // A bow keeps the damage its level-ups gave it.
    for (std::size_t i = 0; i < arrWeapons.size(); ++i) {
        // Designer level 1, saved level 4 and damagePerLevel 2.5 add 3 * 2.5 = 7.5 to baseDamage.
        // A saved level at or below the designer's adds nothing.
        const int gained = arrWeapons[i].level - designerLevels[i];
        if (gained > 0) arrWeapons[i].baseDamage += arrWeapons[i].damagePerLevel * static_cast<float>(gained);
    }
}

// Rebuilds the pointers from the flags alone; if several entries of one list are flagged, the last
// one wins.
void ItemsManager::findWorn() {
    currentOutfit = {nullptr, nullptr};
    for (auto& head : arrHeads) {
        if (head.WasEquiped) currentOutfit[static_cast<std::size_t>(EquipmentSlot::Head)] = &head;
    }
    for (auto& clothes : arrClothes) {
        if (clothes.WasEquiped) currentOutfit[static_cast<std::size_t>(EquipmentSlot::Clothes)] = &clothes;
    }
    currentWeapon = nullptr;
    for (auto& bow : arrWeapons) {
        if (bow.WasEquiped) currentWeapon = &bow;
    }
    if (currentWeapon == nullptr && !arrWeapons.empty()) {
        // A save from a different catalogue may leave no bow equipped; the archer must always
        // hold one, so the first owned bow (or the first bow) takes the place.
        auto owned = std::find_if(arrWeapons.begin(), arrWeapons.end(), [](const Weapons& b) { return b.WasOwned; });
        currentWeapon = owned != arrWeapons.end() ? &*owned : &arrWeapons.front();
        // Set in memory only; it reaches the save with the next SaveItems.
        currentWeapon->WasEquiped = true;
        Log::warning("items: no bow was equipped; " + currentWeapon->name + " is equipped instead");
    }
}

// Compares addresses, not contents, so a copy with equal fields fails, as does an item whose
// equipSlot names the other list.
bool ItemsManager::isCatalogueEntry(const Outfit& item) const {
    const auto& list = item.equipSlot == EquipmentSlot::Head ? arrHeads : arrClothes;
    return !list.empty() && &item >= list.data() && &item < list.data() + list.size();
}

bool ItemsManager::isCatalogueEntry(const Weapons& weapon) const {
    return !arrWeapons.empty() && &weapon >= arrWeapons.data() && &weapon < arrWeapons.data() + arrWeapons.size();
}

void ItemsManager::Equip(Outfit& newItem) {
    // Only the catalogue's own entries are saved; a copy would be worn nowhere.
    if (!isCatalogueEntry(newItem)) {
        Log::error("items: Equip was given an item that is not in the catalogue: " + newItem.name);
        return;
    }
    const auto slot = static_cast<std::size_t>(newItem.equipSlot);
    // The old flag is cleared before the new one is set, which matters when the item is already
    // worn: the reverse order would leave it unflagged.
    if (currentOutfit[slot] != nullptr) currentOutfit[slot]->WasEquiped = false;
    currentOutfit[slot] = &newItem;
    newItem.WasEquiped = true;
    SaveItems();
    CheckTypeSet();
}

// Only the slot of oldItem is used: whatever is worn there comes off.
void ItemsManager::Unequip(const Outfit& oldItem) {
    const auto slot = static_cast<std::size_t>(oldItem.equipSlot);
    if (slot >= currentOutfit.size()) return;
    if (currentOutfit[slot] != nullptr) currentOutfit[slot]->WasEquiped = false;
    currentOutfit[slot] = nullptr;
    SaveItems();
    CheckTypeSet();
}

void ItemsManager::EquipWeapon(Weapons& weapon) {
    if (!isCatalogueEntry(weapon)) {
        Log::error("items: EquipWeapon was given a bow that is not in the catalogue: " + weapon.name);
        return;
    }
    if (currentWeapon != nullptr) currentWeapon->WasEquiped = false;
    currentWeapon = &weapon;
    weapon.WasEquiped = true;
    SaveItems();
}

// Only logs the result. Two items of TypeSet::None have equal types but do not count as a set.
void ItemsManager::CheckTypeSet() const {
    const Outfit* head = currentOutfit[static_cast<std::size_t>(EquipmentSlot::Head)];
    const Outfit* clothes = currentOutfit[static_cast<std::size_t>(EquipmentSlot::Clothes)];
    if (head == nullptr || clothes == nullptr) {
        Log::info("no any set equiped!");
        return;
    }
    Log::info(nameOf(head->typeSet));
    Log::info(nameOf(clothes->typeSet));
    if (head->typeSet != TypeSet::None && head->typeSet == clothes->typeSet) {
        Log::info(std::string(nameOf(head->typeSet)) + " set Equiped");
    } else {
        Log::info("no any set equiped!");
    }
}

void ItemsManager::SaveItems() const { persistence::SaveSystem::SaveItems(*this); }

}  // namespace economy
