#pragma once
// The wardrobe's wording: prices in the shortest form that reads back the same number
// ("99.9", "400"), and the bonus lines of the screen and of the confirmation pop-up.

#include "economy/catalogue_records.h"

#include <string>

namespace economy {

// A price as the designer wrote it: no trailing zeros, a point only when there is a fraction.
std::string priceText(float price);
// What a price costs when paid: the whole part (99.9 gold costs 99).
int pricePaid(float price);

// The screen's bonus lines: "Block 2 Hits", "120 HP".
std::string blockHitsText(const Outfit& head);
std::string healthText(const Outfit& clothes);

// The pop-up's descriptions, as the wardrobe always wrote them: "Block2Hits",
// "Health increased by120".
std::string headDescription(const Outfit& head);
std::string clothesDescription(const Outfit& clothes);

}  // namespace economy
