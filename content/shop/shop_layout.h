#pragma once
// The numbers the shop screen is laid out from (assets/ui/shop.json), in canvas units.

#include "platform/core/color.h"
#include "platform/core/math.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace content {

inline constexpr const char* kShopLayoutFile = "ui/shop.json";

struct ShopLayout {
    platform::Vec2 card;
    platform::Vec2 headerSlot;  // left for the purse header at the card's top left
    float closeButton = 0.0f;
    platform::Vec2 tab;
    float tabGap = 0.0f;
    float tabsTop = 0.0f;  // from the card's top edge
    float bodyTop = 0.0f;  // where the tabs' boxes start
    platform::Color boxColour;
    // The chest tab.
    platform::Vec2 chestBox;
    float chestBoxGap = 0.0f;
    float chestIcon = 0.0f;
    platform::Vec2 chestButton;
    // The chest-opening panel.
    platform::Color openingDim;  // over the whole screen behind it
    float openChest = 0.0f;      // the opened chest's picture
    float rewardCell = 0.0f;
    float rewardGap = 0.0f;
    platform::Vec2 groupButton;  // the open-again and claim buttons
    float groupBottom = 0.0f;
    platform::Color flashColour;  // behind a rare reward
    float popSeconds = 0.0f;
    float flashSeconds = 0.0f;
    // The accessory tab.
    platform::Vec2 accessoryBox;
    float accessoryGap = 0.0f;
    float accessoryIcon = 0.0f;
    platform::Vec2 buyButton;
    platform::Color soldOutColour;
    float resetLine = 0.0f;  // the count-down line's height at the card's bottom
    platform::Vec2 refreshButton;
    // The confirmation panel.
    platform::Vec2 confirmPanel;
    float confirmIcon = 0.0f;
};

struct ShopLayoutLoad {
    std::optional<ShopLayout> layout;
    std::string error;
};

ShopLayoutLoad parseShopLayout(std::string_view jsonText, std::string_view fileName);
ShopLayoutLoad loadShopLayout(const std::filesystem::path& file);

}  // namespace content
