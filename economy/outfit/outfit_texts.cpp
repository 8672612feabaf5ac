/*
 * Turns prices and item bonuses into the wardrobe's texts, and a price into the whole amount to
 * pay.
 */
#include "economy/outfit/outfit_texts.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace economy {

std::string priceText(float price) {
    std::array<char, 48> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), price);
    // to_chars writes no terminating zero, so the end of the text comes from result.ptr.
    return std::string(buffer.data(), result.ptr);
}

int pricePaid(float price) {
    if (!std::isfinite(price)) return 0;
    const float whole = std::trunc(price);
    // Both limits are tested before the cast, because converting a float outside int's range is
    // undefined. The largest int becomes 2147483648 as a float, one too many, hence >= and not >.
    if (whole >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (whole <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(whole);
}

std::string blockHitsText(const Outfit& head) { return "Block " + std::to_string(head.blockHits) + " Hits"; }

std::string healthText(const Outfit& clothes) { return priceText(clothes.health) + " HP"; }

std::string headDescription(const Outfit& head) { return "Block" + std::to_string(head.blockHits) + "Hits"; }

std::string clothesDescription(const Outfit& clothes) { return "Health increased by" + priceText(clothes.health); }

}  // namespace economy
