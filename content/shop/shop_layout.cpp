/*
 * Reads the shop's layout numbers from JSON and checks them before any screen is built from them.
 * Text and file input share readLayout, which reads field by field and then tests whether the
 * boxes fit on the card together. The result holds either a complete layout or an error text,
 * never both.
 */
#include "content/shop/shop_layout.h"

#include "content/data/layout_fields.h"
#include "platform/data/data_reader.h"

namespace content {

namespace {

using platform::DataField;

ShopLayout readLayout(const DataField& r) {
    // A new number needs its key here as well as a read below and a member in ShopLayout. The
    // "comment" key is accepted but not read, so the file can carry a note.
    r.allowOnly({"comment",       "card",        "headerSlot",    "closeButton",  "tab",           "tabGap",
                 "tabsTop",       "bodyTop",     "boxColour",     "chestBox",     "chestBoxGap",   "chestIcon",
                 "chestButton",   "openingDim",  "openChest",     "rewardCell",   "rewardGap",     "groupButton",
                 "groupBottom",   "flashColour", "popSeconds",    "flashSeconds", "accessoryBox",  "accessoryGap",
                 "accessoryIcon", "buyButton",   "soldOutColour", "resetLine",    "refreshButton", "confirmPanel",
                 "confirmIcon"});
    ShopLayout l;
    l.card = readSize(r, "card", 400.0f, 1280.0f, 720.0f);
    l.headerSlot = readSize(r, "headerSlot", 20.0f, 1280.0f, 200.0f);
    l.closeButton = readFloat(r, "closeButton", 30.0f, 160.0f);
    l.tab = readSize(r, "tab", 40.0f, 600.0f, 160.0f);
    l.tabGap = readFloat(r, "tabGap", 0.0f, 200.0f);
    l.tabsTop = readFloat(r, "tabsTop", 0.0f, 400.0f);
    l.bodyTop = readFloat(r, "bodyTop", 0.0f, 500.0f);
    l.boxColour = r.colorAt("boxColour");
    l.chestBox = readSize(r, "chestBox", 100.0f, 600.0f, 600.0f);
    l.chestBoxGap = readFloat(r, "chestBoxGap", 0.0f, 200.0f);
    l.chestIcon = readFloat(r, "chestIcon", 20.0f, 400.0f);
    l.chestButton = readSize(r, "chestButton", 20.0f, 600.0f, 200.0f);
    l.openingDim = r.colorAt("openingDim");
    l.openChest = readFloat(r, "openChest", 40.0f, 600.0f);
    l.rewardCell = readFloat(r, "rewardCell", 40.0f, 300.0f);
    l.rewardGap = readFloat(r, "rewardGap", 0.0f, 100.0f);
    l.groupButton = readSize(r, "groupButton", 20.0f, 600.0f, 200.0f);
    l.groupBottom = readFloat(r, "groupBottom", 0.0f, 400.0f);
    l.flashColour = r.colorAt("flashColour");
    l.popSeconds = readFloat(r, "popSeconds", 0.0f, 5.0f);
    l.flashSeconds = readFloat(r, "flashSeconds", 0.0f, 5.0f);
    l.accessoryBox = readSize(r, "accessoryBox", 100.0f, 600.0f, 600.0f);
    l.accessoryGap = readFloat(r, "accessoryGap", 0.0f, 200.0f);
    l.accessoryIcon = readFloat(r, "accessoryIcon", 20.0f, 400.0f);
    l.buyButton = readSize(r, "buyButton", 20.0f, 600.0f, 200.0f);
    l.soldOutColour = r.colorAt("soldOutColour");
    l.resetLine = readFloat(r, "resetLine", 20.0f, 200.0f);
    l.refreshButton = readSize(r, "refreshButton", 20.0f, 600.0f, 200.0f);
    l.confirmPanel = readSize(r, "confirmPanel", 300.0f, 1280.0f, 720.0f);
    l.confirmIcon = readFloat(r, "confirmIcon", 20.0f, 400.0f);
    // The chest tab puts three boxes side by side: 300 wide with gaps of 20 they need 940, which
    // fits a card of 1000 but not one of 920. Each value can be within its own range and still
    // fail here.
    if (3.0f * l.chestBox.x + 2.0f * l.chestBoxGap > l.card.x)
        r.child("chestBox").fail("three boxes do not fit on the card");
    // Four accessory boxes and the three gaps between them: 220 wide with gaps of 20 also comes to
    // 940.
    if (4.0f * l.accessoryBox.x + 3.0f * l.accessoryGap > l.card.x) {
        r.child("accessoryBox").fail("four boxes do not fit across the card");
    }
    // Adds up the height from the card's top: a bodyTop of 150, two boxes of 200, a gap of 20 and
    // a line of 40 need a card at least 610 tall.
    if (l.bodyTop + 2.0f * l.accessoryBox.y + l.accessoryGap + l.resetLine > l.card.y) {
        r.child("accessoryBox").fail("two rows of boxes and the count-down line do not fit under the tabs");
    }
    return l;
}

}  // namespace

// Takes JSON that is already in memory; `fileName` is handed to the reader along with the text.
ShopLayoutLoad parseShopLayout(std::string_view jsonText, std::string_view fileName) {
    ShopLayoutLoad load;
    ShopLayout l;
    load.error = platform::readDataText(jsonText, fileName, [&](const DataField& r) { l = readLayout(r); });
    // The layout is set only when the reader reported nothing, so a half-read one never reaches
    // the caller, who can test the optional alone.
    if (load.error.empty()) load.layout = l;
    return load;
}

// Follows the same steps for a file on disk, so both ways apply the same checks and leave `layout`
// empty on an error.
ShopLayoutLoad loadShopLayout(const std::filesystem::path& file) {
    ShopLayoutLoad load;
    ShopLayout l;
    load.error = platform::readDataFile(file, [&](const DataField& r) { l = readLayout(r); });
    if (load.error.empty()) load.layout = l;
    return load;
}

}  // namespace content
