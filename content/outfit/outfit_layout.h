#pragma once
// The numbers the wardrobe screen is laid out from (assets/ui/wardrobe.json).

#include "platform/core/color.h"
#include "platform/core/math.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace content {

inline constexpr const char* kOutfitLayoutFile = "ui/wardrobe.json";

struct OutfitLayout {
    platform::Vec2 card;
    platform::Vec2 headerSlot;  // left for the purse header at the card's top left
    float closeButton = 0.0f;
    float goldButton = 0.0f;    // the "+" beside the purse, to the accessory shop
    platform::Vec2 tab;
    float tabGap = 0.0f;
    float tabsTop = 0.0f;       // from the card's top edge
    float bodyTop = 0.0f;       // where the preview and the list start, from the card's top edge
    float inset = 0.0f;
    float previewWidth = 0.0f;  // the try-on column at the left
    float titleHeight = 0.0f;   // the tried item's name over the figure
    float bonusHeight = 0.0f;   // each bonus line under the figure
    platform::Color previewColour;
    float rowHeight = 0.0f;
    float rowGap = 0.0f;
    float itemCell = 0.0f;
    platform::Vec2 rowButton;   // buy and wear buttons
    float priceIcon = 0.0f;
    platform::Color shortPrice;  // a price the purse cannot pay
    std::vector<platform::Color> rowColours;   // a box's back picks one
    std::vector<platform::Color> itemColours;  // a box's item back picks one
    platform::Vec2 notif;       // the item pop-up's card
    float notifItem = 0.0f;
    platform::Vec2 notifButton;
    platform::Color headColour;     // the pictures of head items and clothes
    platform::Color clothesColour;
};

struct OutfitLayoutLoad {
    std::optional<OutfitLayout> layout;
    std::string error;
};

OutfitLayoutLoad parseOutfitLayout(std::string_view jsonText, std::string_view fileName);
OutfitLayoutLoad loadOutfitLayout(const std::filesystem::path& file);

}  // namespace content
