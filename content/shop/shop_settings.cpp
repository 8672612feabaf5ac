/*
 * Reads the shop's designer values from JSON text or from a file and checks field names and ranges
 * on the way. Both public functions give the data reader a callback to readSettings, which goes
 * down through readChest and readLot. The values are gathered beside the result and copied into it
 * when no error came back, so a caller gets either a full ShopSettings or an error text.
 */
#include "content/shop/shop_settings.h"

#include "platform/data/data_reader.h"

namespace content {

namespace {

using platform::DataField;

constexpr int kMaxPrice = 100000;
constexpr int kMaxQuantity = 1000000;

ChestKindSettings readChest(const DataField& f) {
    f.allowOnly({"gemNeedOpen1Treasure", "gemNeedOpen10Treasure", "percen1", "percen2", "numberOfGold",
                 "numberOfBooster", "numberOfArrow", "numberOfWeaponPart", "timeWaitInstantiateSet", "timeWaitReward",
                 "timeWaitShowButtonGroupSet"});
    ChestKindSettings c;
    c.gemNeedOpen1Treasure = f.integerAt("gemNeedOpen1Treasure", 0, kMaxPrice);
    c.gemNeedOpen10Treasure = f.integerAt("gemNeedOpen10Treasure", 0, kMaxPrice);
    c.percen1 = f.integerAt("percen1", 0, 100);
    c.percen2 = f.integerAt("percen2", 0, 100);
    // Both shares come out of one roll and what they leave goes to bow fragments: 60 and 30 leave
    // 10, while 60 and 41 make 101 and are refused.
    if (c.percen1 + c.percen2 > 100) f.child("percen2").fail("percen1 + percen2 must not pass 100");
    // Quantities start at 1, unlike the prices, so no reward can be set to an empty amount.
    c.numberOfGold = f.integerAt("numberOfGold", 1, kMaxQuantity);
    c.numberOfBooster = f.integerAt("numberOfBooster", 1, kMaxQuantity);
    c.numberOfArrow = f.integerAt("numberOfArrow", 1, kMaxQuantity);
    c.numberOfWeaponPart = f.integerAt("numberOfWeaponPart", 1, kMaxQuantity);
    c.timeWaitInstantiateSet = static_cast<float>(f.numberAt("timeWaitInstantiateSet", 0.0, 10.0));
    c.timeWaitReward = static_cast<float>(f.numberAt("timeWaitReward", 0.0, 5.0));
    c.timeWaitShowButtonGroupSet = static_cast<float>(f.numberAt("timeWaitShowButtonGroupSet", 0.0, 30.0));
    return c;
}

FragmentLot readLot(const DataField& f) {
    f.allowOnly({"count", "price"});
    return {f.integerAt("count", 1, kMaxQuantity), f.integerAt("price", 0, kMaxPrice)};
}

ShopSettings readSettings(const DataField& r) {
    r.allowOnly({"comment", "chests", "freeChestKind", "accessories"});
    ShopSettings s;
    const DataField chests = r.child("chests");
    if (chests.size() != kChestKindCount) chests.fail("must hold the three chest kinds in kind order");
    // Bounded by both sizes, so a list of the wrong length cannot write past the array. Element 0
    // is kind 1.
    for (std::size_t i = 0; i < chests.size() && i < s.chests.size(); ++i) s.chests[i] = readChest(chests.element(i));
    // The lower bound of 1 matters: ShopSettings::chest subtracts 1 from the kind to index the
    // array.
    s.freeChestKind = r.integerAt("freeChestKind", 1, kChestKindCount);
    const DataField a = r.child("accessories");
    a.allowOnly({"gemToRefeshShop", "smallLot", "largeLot", "smallLotChance"});
    s.gemToRefeshShop = a.integerAt("gemToRefeshShop", 0, kMaxPrice);
    s.smallLot = readLot(a.child("smallLot"));
    s.largeLot = readLot(a.child("largeLot"));
    s.smallLotChance = a.integerAt("smallLotChance", 0, 99);
    return s;
}

}  // namespace

ShopSettingsLoad parseShopSettings(std::string_view jsonText, std::string_view fileName) {
    ShopSettingsLoad load;
    ShopSettings s;
    load.error = platform::readDataText(jsonText, fileName, [&](const DataField& r) { s = readSettings(r); });
    if (load.error.empty()) load.settings = s;
    return load;
}

ShopSettingsLoad loadShopSettings(const std::filesystem::path& file) {
    ShopSettingsLoad load;
    ShopSettings s;
    load.error = platform::readDataFile(file, [&](const DataField& r) { s = readSettings(r); });
    if (load.error.empty()) load.settings = s;
    return load;
}

}  // namespace content
