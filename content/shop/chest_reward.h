#pragma once
// One reward of a treasure chest: gold, a booster, special arrows or bow fragments, rolled on
// the gameplay random stream (so a seed replays a whole opening) and paid into the purse.
//
// The roll a (0 to 100): up to percen1 gold or a booster (a second roll below 40 of 100 gives
// gold, shown with the gold lot's icon, else a booster other than the gold lot); up to
// percen1 + percen2 special arrows (never the plain arrow); above that fragments of any bow.

#include "content/shop/shop_settings.h"

#include <string>

namespace platform {
class Random;
}

namespace economy {
class Currency;
struct Catalogue;
}  // namespace economy

namespace content {

struct ChestReward {
    enum class Kind { Gold, Booster, Arrow, WeaponPart };
    Kind kind = Kind::Gold;
    int id = 0;  // into arrBoosters, arrArrows or arrWeaponParts (0 for gold)
    int count = 0;
    std::string icon;  // the catalogue icon name the entry shows

    // Rare enough for the opening to flash: fragments of a bow.
    bool rare() const { return kind == Kind::WeaponPart; }
};

ChestReward rollChestReward(platform::Random& random, const economy::Catalogue& catalogue,
                            const ChestKindSettings& odds);

// Adds the reward to the purse through its own operation, which saves (and moves the goals).
void payChestReward(economy::Currency& purse, const ChestReward& reward);

}  // namespace content
