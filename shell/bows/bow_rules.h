#pragma once
// The arithmetic of a bow's upgrades: the level-up price, the level cap its stars allow, and
// the balance that pays in a price's currency.

#include "economy/catalogue_records.h"

#include <cstdint>
#include <string>

namespace economy {
class Currency;
}  // namespace economy

namespace shell {

// PriceBase + priceIncrease * stars * level, in the bow's typePrice.
std::int64_t levelUpPrice(const economy::Weapons& bow);
// maxLevel per star.
std::int64_t levelCap(const economy::Weapons& bow);
bool atFullStars(const economy::Weapons& bow);
// Gold for a gold price, gems for a gem price.
std::int64_t balanceIn(const economy::Currency& purse, economy::TypePrice currency);
// Enough money for the next level and room under the cap (the list's level-up badge).
bool canLevelUp(const economy::Currency& purse, const economy::Weapons& bow);
// A number as the panel writes it: shortest form, no trailing zeros ("20", "22.5").
std::string plainNumber(float value);

}  // namespace shell
