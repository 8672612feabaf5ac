#pragma once
// The designer values of the shop screen (assets/economy/shop.json): for each chest kind its
// gem prices, its reward odds and quantities and the pace of its opening; the kind the free
// chest opens; the gem fee of an early refresh of the accessory shop and its fragment lots.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace content {

inline constexpr const char* kShopSettingsFile = "economy/shop.json";
inline constexpr int kChestKindCount = 3;  // kinds 1 to 3

struct ChestKindSettings {
    int gemNeedOpen1Treasure = 0;   // one chest
    int gemNeedOpen10Treasure = 0;  // ten chests
    // Of a roll from 0 to 100: up to percen1 gold or a booster, up to percen1 + percen2
    // special arrows, above that bow fragments.
    int percen1 = 0;
    int percen2 = 0;
    int numberOfGold = 0;
    int numberOfBooster = 0;
    int numberOfArrow = 0;
    int numberOfWeaponPart = 0;
    float timeWaitInstantiateSet = 0.0f;      // before the rewards start
    float timeWaitReward = 0.0f;              // between two rewards of ten chests
    float timeWaitShowButtonGroupSet = 0.0f;  // before the buttons show
};

// One bow-fragment lot of the accessory shop; which of the two a box offers is a roll.
struct FragmentLot {
    int count = 0;
    int price = 0;
};

struct ShopSettings {
    std::array<ChestKindSettings, kChestKindCount> chests;  // kind k at k - 1
    int freeChestKind = 1;
    int gemToRefeshShop = 2;
    FragmentLot smallLot;     // on a roll of 1 to smallLotChance
    FragmentLot largeLot;     // otherwise
    int smallLotChance = 50;  // of 99

    const ChestKindSettings& chest(int kind) const { return chests[static_cast<std::size_t>(kind - 1)]; }
};

struct ShopSettingsLoad {
    std::optional<ShopSettings> settings;
    std::string error;
};

ShopSettingsLoad parseShopSettings(std::string_view jsonText, std::string_view fileName);
ShopSettingsLoad loadShopSettings(const std::filesystem::path& file);

}  // namespace content
