#pragma once
// The numbers the bow screen is laid out from, and the arrow tab's quantity steps and price
// (assets/ui/bows.json).

#include "platform/core/color.h"
#include "platform/core/math.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace content {

inline constexpr const char* kBowScreenLayoutFile = "ui/bows.json";

struct ArrowShopValues {
    int countPerClick = 10;
    int startCount = 10;
    int fewest = 10;
    int most = 100;
    int goldPerArrow = 1;
};

struct BowScreenLayout {
    platform::Vec2 card;
    platform::Vec2 headerSlot;  // left for the purse header at the card's top left
    float closeButton = 0.0f;
    platform::Vec2 tab;
    float tabGap = 0.0f;
    float tabsTop = 0.0f;  // from the card's top edge
    platform::Vec2 shortcut;
    float bodyTop = 0.0f;
    float inset = 0.0f;
    platform::Vec2 box;
    float boxGap = 0.0f;
    int boxColumns = 1;
    float boxIcon = 0.0f;
    float boxStar = 0.0f;
    float badge = 0.0f;
    platform::Vec2 detail;
    float picture = 0.0f;
    float star = 0.0f;
    float starGap = 0.0f;
    platform::Vec2 button;
    float barHeight = 0.0f;
    platform::Color boxColour;
    platform::Color chosenColour;
    platform::Color detailColour;
    platform::Color barBack;
    platform::Color barFill;
    platform::Color starLit;
    platform::Color starDark;
    platform::Color lockColour;
    platform::Color badgeColour;
    platform::Color equippedColour;
    platform::Color shortPriceColour;  // a price the purse cannot pay
    ArrowShopValues arrows;
};

struct BowScreenLayoutLoad {
    std::optional<BowScreenLayout> layout;
    std::string error;
};

BowScreenLayoutLoad parseBowScreenLayout(std::string_view jsonText, std::string_view fileName);
BowScreenLayoutLoad loadBowScreenLayout(const std::filesystem::path& file);

}  // namespace content
