#pragma once
// The enumerations of the item catalogue. The numbers are fixed (the data and the saves rely
// on them); the name tables are how the designer data files write each value.

#include <array>
#include <string_view>

namespace economy {

enum class TypeOfArrow { basicArrow = 0, fireArrow = 1, iceArrow = 2, poisonArrow = 3, lightArrow = 4 };

enum class TypeWeapon { BasicBow = 0, BounceBow = 1, NaturalBow = 2, PowerBow = 3, ShieldBow = 4, SplitBow = 5, TripleBow = 6 };

enum class TypeSet {
    None = 0, Dragon = 1, Olympic = 2, Cowboy = 3, Prirate = 4, Clown = 5,
    PoolParty = 6, Doctor = 7, Iron = 8, Captain = 9, Princess = 10, Sailor = 11,
};

enum class TypeAccessories {
    Gold = 0, Gem = 1, Healer = 2, Shield = 3, TripleShot = 4,
    NormalArrow = 5, FireArrow = 6, IceArrow = 7, PoisonArrow = 8, ThunderArrow = 9, ExplosiveArrow = 10, LightArrow = 11,
    BasicBowPart = 12, SplitBowPart = 13, NaturalBowPart = 14, PowerBowPart = 15, BounceBowPart = 16,
    TripleBowPart = 17, ShieldBowPart = 18,
};

enum class TypePrice { gold = 0, gem = 1 };

enum class TypeOfBooster { healer = 0, Shield = 1, TripleShot = 2 };

enum class EquipmentSlot { Head = 0, Clothes = 1 };

inline constexpr std::array<std::string_view, 7> kTypeWeaponNames = {
    "BasicBow", "BounceBow", "NaturalBow", "PowerBow", "ShieldBow", "SplitBow", "TripleBow"};

inline constexpr std::array<std::string_view, 12> kTypeSetNames = {
    "None", "Dragon", "Olympic", "Cowboy", "Prirate", "Clown", "PoolParty", "Doctor", "Iron", "Captain", "Princess", "Sailor"};

inline constexpr std::array<std::string_view, 19> kTypeAccessoriesNames = {
    "Gold", "Gem", "Healer", "Shield", "TripleShot", "NormalArrow", "FireArrow", "IceArrow", "PoisonArrow",
    "ThunderArrow", "ExplosiveArrow", "LightArrow", "BasicBowPart", "SplitBowPart", "NaturalBowPart",
    "PowerBowPart", "BounceBowPart", "TripleBowPart", "ShieldBowPart"};

inline constexpr std::array<std::string_view, 2> kTypePriceNames = {"gold", "gem"};

inline constexpr std::array<std::string_view, 2> kEquipmentSlotNames = {"Head", "Clothes"};

inline std::string_view nameOf(TypeSet set) {
    const auto i = static_cast<std::size_t>(set);
    return i < kTypeSetNames.size() ? kTypeSetNames[i] : std::string_view("None");
}

// The bow kind whose fragments a fragment lot of this kind adds; false for other kinds.
bool weaponOfPart(TypeAccessories part, TypeWeapon& weapon);

}  // namespace economy
