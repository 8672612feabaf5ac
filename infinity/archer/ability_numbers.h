#pragma once
// The abilities of a run by their number in the catalogue's offer list, and which of them
// each entry of the wheel's list grants.

#include <array>

namespace infinity::ability {

inline constexpr int DamageUp = 0;
inline constexpr int SmallHeal = 1;
inline constexpr int BigHeal = 2;
inline constexpr int FasterShots = 3;
inline constexpr int CritChanceUp = 4;
inline constexpr int CritDamageUp = 5;
inline constexpr int FireArrows = 6;
inline constexpr int BouncyArrows = 7;
inline constexpr int MediumHeal = 8;
inline constexpr int SpareLife = 9;
inline constexpr int RegenUp = 10;
inline constexpr int IceArrows = 11;
inline constexpr int MaxHealthUp = 12;
inline constexpr int PiercingArrows = 13;
inline constexpr int PoisonArrows = 14;
inline constexpr int DamageReductionUp = 15;
inline constexpr int TripleArrows = 16;

// Entry i of the wheel's list grants ability kWheelGrants[i]. Entry 3 is the wheel's "Swift
// Draw", so it grants the faster shots.
inline constexpr std::array<int, 6> kWheelGrants = {DamageUp, CritChanceUp, CritDamageUp, FasterShots, RegenUp, MaxHealthUp};

}  // namespace infinity::ability
