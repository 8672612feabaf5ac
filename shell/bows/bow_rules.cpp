/*
 * Works out a bow's upgrade price, level cap and affordability without changing the bow or the
 * purse.
 */
#include "shell/bows/bow_rules.h"

#include "economy/currency.h"

#include <cstdio>

namespace shell {

// Widening the first factor makes the whole product 64-bit. Base 100, increase 10, 2 stars and
// level 3 give 100 + 60 = 160.
std::int64_t levelUpPrice(const economy::Weapons& bow) {
    return std::int64_t{bow.PriceBase} + std::int64_t{bow.priceIncrease} * bow.stars * bow.level;
}

std::int64_t levelCap(const economy::Weapons& bow) { return std::int64_t{bow.maxLevel} * bow.stars; }

bool atFullStars(const economy::Weapons& bow) { return bow.stars == bow.maxStars; }

std::int64_t balanceIn(const economy::Currency& purse, economy::TypePrice currency) {
    return currency == economy::TypePrice::gem ? purse.GetGem() : purse.GetGold();
}

// A balance equal to the price is enough, but the level must be strictly below the cap.
bool canLevelUp(const economy::Currency& purse, const economy::Weapons& bow) {
    return balanceIn(purse, bow.typePrice) >= levelUpPrice(bow) && bow.level < levelCap(bow);
}

std::string plainNumber(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

}  // namespace shell
