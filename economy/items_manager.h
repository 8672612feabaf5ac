#pragma once
// The app-wide owner of the item catalogue: bows, head items, clothes, arrows, boosters,
// fragment lots and abilities, plus what the archer wears and which bow he holds. What the
// player changes is merged back from "Items.vesk" at creation and saved on every change.

#include "economy/catalogue.h"
#include "platform/core/single_instance.h"

#include <array>

namespace economy {

class ItemsManager : public platform::SingleInstance<ItemsManager, platform::InstanceScope::App>, public Catalogue {
public:
    // The designer's catalogue (as loaded from assets/economy/catalogue.json).
    explicit ItemsManager(Catalogue catalogue);

    // The worn head item and clothes, by EquipmentSlot; either may be empty.
    std::array<Outfit*, 2> currentOutfit{};
    // The equipped bow; there is always one once the scene has started.
    Weapons* currentWeapon = nullptr;

    // Wears an entry of arrHeads / arrClothes in its slot, taking off what was there.
    void Equip(Outfit& newItem);
    // Empties the slot of the given item's kind, whatever is worn in it.
    void Unequip(const Outfit& oldItem);
    // Makes an entry of arrWeapons the equipped bow.
    void EquipWeapon(Weapons& weapon);
    // Logs whether the worn head item and clothes make a whole set.
    void CheckTypeSet() const;

    // Writes "Items.vesk" from the catalogue.
    void SaveItems() const;

    void awake() override;
    void start() override;

private:
    void mergeSaved();
    void findWorn();
    bool isCatalogueEntry(const Outfit& item) const;
    bool isCatalogueEntry(const Weapons& weapon) const;
};

}  // namespace economy
