#pragma once
// The records of the item catalogue: every entry is an Item, and bows, outfits, accessories
// and abilities add their own fields. The values are designer data; what the player changes
// (ownership, what is worn, a bow's level and stars) is saved in "Items.vesk".

#include "economy/item_types.h"

#include <cstdint>
#include <string>

namespace economy {

struct Item {
    std::int32_t idSkin = 0;        // skin shown on the archer; saved as Id
    std::string name = "New Item";  // display name
    std::string icon;               // name of the picture shown in shops and reward panels
};

// A bow.
struct Weapons : Item {
    float baseDamage = 0.0f;      // damage per arrow at the current level
    float damagePerLevel = 0.0f;  // added at each level-up
    std::int32_t level = 1;
    std::int32_t maxLevel = 1;    // levels allowed per star
    std::int32_t stars = 0;
    std::int32_t maxStars = 1;
    std::int32_t PriceBase = 0;     // level-up price = PriceBase + priceIncrease * stars * level
    std::int32_t priceIncrease = 0;
    TypePrice typePrice = TypePrice::gold;
    TypeWeapon typeWeapon = TypeWeapon::BasicBow;
    std::int32_t flagToUpWeapon = 1;  // fragments spent for one star
    bool WasOwned = false;
    bool WasEquiped = false;
};

// A head item or a clothes item.
struct Outfit : Item {
    EquipmentSlot equipSlot = EquipmentSlot::Head;
    float health = 0.0f;          // clothes: added to the archer's health when worn
    std::int32_t blockHits = 0;   // head items: hits the archer blocks when worn
    bool WasOwned = false;
    bool WasEquiped = false;
    float price = 0.0f;
    TypePrice typePrice = TypePrice::gold;
    TypeSet typeSet = TypeSet::None;
};

// An arrow, booster or bow-fragment entry of the accessory shop.
struct Accessories : Item {
    std::int32_t sttReward = 1;  // quantity granted by one purchase
    TypeAccessories typeAccessories = TypeAccessories::Gold;
    std::string descriptions;
    std::int32_t Price = 0;
    TypePrice typePrice = TypePrice::gold;
};

// An ability of the infinity run.
struct Skill : Item {
    std::string description;
    bool WasOwned = false;           // picked in the current run
    bool IsCanBeCumulative = false;  // may be offered again after it was picked
};

}  // namespace economy
