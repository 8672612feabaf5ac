/*
 * Turns the wardrobe's JSON into an OutfitLayout, checking the fields against each other as well
 * as one by one. loadOutfitLayout fetches the text and hands it to parseOutfitLayout, which runs
 * readLayout inside readDataText. A failure at either stage comes back as `error` with `layout`
 * empty, so a caller tests `layout` before using it.
 */
#include "content/outfit/outfit_layout.h"

#include "content/data/layout_fields.h"
#include "platform/data/data_reader.h"

namespace content {

namespace {

using platform::DataField;

std::vector<platform::Color> colours(const DataField& read, std::string_view key) {
    const DataField list = read.child(key);
    list.expectArray();
    // The builders take front() of these lists for a box's first colours, which needs at least one
    // entry.
    if (list.size() == 0) list.fail("needs at least one colour");
    std::vector<platform::Color> out;
    for (std::size_t i = 0; i < list.size(); ++i) out.push_back(list.element(i).color());
    return out;
}

OutfitLayout readLayout(const DataField& r) {
    // A new layout key has to be added here as well as read below. "comment" is listed but has no
    // field in the layout.
    r.allowOnly({"comment", "card", "headerSlot", "closeButton", "goldButton", "tab", "tabGap", "tabsTop", "bodyTop",
                 "inset", "previewWidth", "titleHeight", "bonusHeight", "previewColour", "rowHeight", "rowGap",
                 "itemCell", "rowButton", "priceIcon", "shortPrice", "rowColours", "itemColours", "notif", "notifItem",
                 "notifButton", "headColour", "clothesColour"});
    OutfitLayout l;
    l.card = readSize(r, "card", 400.0f, 1280.0f, 720.0f);
    l.headerSlot = readSize(r, "headerSlot", 20.0f, 1280.0f, 200.0f);
    l.closeButton = readFloat(r, "closeButton", 30.0f, 160.0f);
    l.goldButton = readFloat(r, "goldButton", 20.0f, 160.0f);
    l.tab = readSize(r, "tab", 40.0f, 600.0f, 160.0f);
    l.tabGap = readFloat(r, "tabGap", 0.0f, 200.0f);
    l.tabsTop = readFloat(r, "tabsTop", 0.0f, 400.0f);
    l.bodyTop = readFloat(r, "bodyTop", 0.0f, 500.0f);
    l.inset = readFloat(r, "inset", 0.0f, 200.0f);
    l.previewWidth = readFloat(r, "previewWidth", 100.0f, 800.0f);
    l.titleHeight = readFloat(r, "titleHeight", 10.0f, 200.0f);
    l.bonusHeight = readFloat(r, "bonusHeight", 10.0f, 200.0f);
    l.previewColour = r.colorAt("previewColour");
    l.rowHeight = readFloat(r, "rowHeight", 40.0f, 300.0f);
    l.rowGap = readFloat(r, "rowGap", 0.0f, 100.0f);
    l.itemCell = readFloat(r, "itemCell", 20.0f, 300.0f);
    l.rowButton = readSize(r, "rowButton", 20.0f, 600.0f, 200.0f);
    l.priceIcon = readFloat(r, "priceIcon", 8.0f, 200.0f);
    l.shortPrice = r.colorAt("shortPrice");
    l.rowColours = colours(r, "rowColours");
    l.itemColours = colours(r, "itemColours");
    l.notif = readSize(r, "notif", 200.0f, 1280.0f, 720.0f);
    l.notifItem = readFloat(r, "notifItem", 20.0f, 400.0f);
    l.notifButton = readSize(r, "notifButton", 20.0f, 600.0f, 200.0f);
    l.headColour = r.colorAt("headColour");
    l.clothesColour = r.colorAt("clothesColour");
    if (l.bodyTop + l.rowHeight > l.card.y) r.child("bodyTop").fail("leaves no room for one row on the card");
    // The figure column, two insets, the row button and the item cell must fit side by side: 300 +
    // 2 * 20 + 160 + 90 needs a card at least 590 wide.
    if (l.previewWidth + 2.0f * l.inset + l.rowButton.x + l.itemCell > l.card.x)
        r.child("previewWidth").fail("leaves no room for the list beside the figure");
    // makeBox halves rowHeight - itemCell for its margins, which would turn negative with a taller
    // cell.
    if (l.itemCell > l.rowHeight) r.child("itemCell").fail("is taller than a row");
    // Two bonus lines are counted because the clothes tab shows two. Equality fails too, since the
    // figure would then have no height: a title of 40 and lines of 30 need more than 100 below
    // bodyTop.
    if (l.titleHeight + 2.0f * l.bonusHeight >= l.card.y - l.bodyTop)
        r.child("titleHeight").fail("leaves no room for the figure");
    return l;
}

}  // namespace

OutfitLayoutLoad parseOutfitLayout(std::string_view jsonText, std::string_view fileName) {
    OutfitLayoutLoad load;
    OutfitLayout layout;
    load.error = platform::readDataText(jsonText, fileName, [&](const DataField& r) { layout = readLayout(r); });
    // Copied only when the read reported no error, so a partly filled layout does not reach the
    // caller.
    if (load.error.empty()) load.layout = layout;
    return load;
}

OutfitLayoutLoad loadOutfitLayout(const std::filesystem::path& file) {
    OutfitLayoutLoad load;
    std::string text;
    if (!platform::readDataFileText(file, text, load.error)) return load;
    return parseOutfitLayout(text, file.filename().string());
}

}  // namespace content
