#include "content/bows/bow_screen_layout.h"

#include "platform/data/data_reader.h"

namespace content {

namespace {

using platform::DataField;

float number(const DataField& read, std::string_view key, float min, float max) {
    return static_cast<float>(read.numberAt(key, min, max));
}

platform::Vec2 size(const DataField& read, std::string_view key, float minSide, float maxX, float maxY) {
    const DataField f = read.child(key);
    f.allowOnly({"x", "y"});
    return {number(f, "x", minSide, maxX), number(f, "y", minSide, maxY)};
}

ArrowShopValues readArrows(const DataField& a) {
    a.allowOnly({"countPerClick", "startCount", "fewest", "most", "goldPerArrow"});
    ArrowShopValues v;
    v.countPerClick = a.integerAt("countPerClick", 1, 1000);
    v.fewest = a.integerAt("fewest", 1, 100000);
    v.most = a.integerAt("most", 1, 100000);
    v.startCount = a.integerAt("startCount", 1, 100000);
    v.goldPerArrow = a.integerAt("goldPerArrow", 0, 100000);
    if (v.most < v.fewest) a.child("most").fail("is below fewest");
    if (v.startCount < v.fewest || v.startCount > v.most) a.child("startCount").fail("lies outside fewest .. most");
    return v;
}

}  // namespace

BowScreenLayoutLoad parseBowScreenLayout(std::string_view jsonText, std::string_view fileName) {
    BowScreenLayoutLoad load;
    BowScreenLayout l;
    load.error = platform::readDataText(jsonText, fileName, [&](const DataField& r) {
        r.allowOnly({"comment",     "card",        "headerSlot",   "closeButton", "tab",        "tabGap",
                     "tabsTop",     "shortcut",    "bodyTop",      "inset",       "box",        "boxGap",
                     "boxColumns",  "boxIcon",     "boxStar",      "badge",       "detail",     "picture",
                     "star",        "starGap",     "button",       "barHeight",   "boxColour",  "chosenColour",
                     "detailColour", "barBack",    "barFill",      "starLit",     "starDark",   "lockColour",
                     "badgeColour", "equippedColour", "shortPriceColour", "arrows"});
        l.card = size(r, "card", 400.0f, 1280.0f, 720.0f);
        l.headerSlot = size(r, "headerSlot", 20.0f, 1280.0f, 200.0f);
        l.closeButton = number(r, "closeButton", 30.0f, 160.0f);
        l.tab = size(r, "tab", 40.0f, 600.0f, 160.0f);
        l.tabGap = number(r, "tabGap", 0.0f, 200.0f);
        l.tabsTop = number(r, "tabsTop", 0.0f, 400.0f);
        l.shortcut = size(r, "shortcut", 40.0f, 400.0f, 160.0f);
        l.bodyTop = number(r, "bodyTop", 0.0f, 500.0f);
        l.inset = number(r, "inset", 0.0f, 200.0f);
        l.box = size(r, "box", 60.0f, 400.0f, 400.0f);
        l.boxGap = number(r, "boxGap", 0.0f, 100.0f);
        l.boxColumns = r.integerAt("boxColumns", 1, 10);
        l.boxIcon = number(r, "boxIcon", 20.0f, 400.0f);
        l.boxStar = number(r, "boxStar", 6.0f, 100.0f);
        l.badge = number(r, "badge", 8.0f, 100.0f);
        l.detail = size(r, "detail", 200.0f, 1280.0f, 720.0f);
        l.picture = number(r, "picture", 40.0f, 400.0f);
        l.star = number(r, "star", 10.0f, 120.0f);
        l.starGap = number(r, "starGap", 0.0f, 60.0f);
        l.button = size(r, "button", 40.0f, 600.0f, 160.0f);
        l.barHeight = number(r, "barHeight", 8.0f, 100.0f);
        l.boxColour = r.colorAt("boxColour");
        l.chosenColour = r.colorAt("chosenColour");
        l.detailColour = r.colorAt("detailColour");
        l.barBack = r.colorAt("barBack");
        l.barFill = r.colorAt("barFill");
        l.starLit = r.colorAt("starLit");
        l.starDark = r.colorAt("starDark");
        l.lockColour = r.colorAt("lockColour");
        l.badgeColour = r.colorAt("badgeColour");
        l.equippedColour = r.colorAt("equippedColour");
        l.shortPriceColour = r.colorAt("shortPriceColour");
        l.arrows = readArrows(r.child("arrows"));
        const float listWidth = static_cast<float>(l.boxColumns) * (l.box.x + l.boxGap) - l.boxGap;
        if (listWidth + l.detail.x + 3.0f * l.inset > l.card.x)
            r.child("detail").fail("the box columns and the panel do not fit side by side on the card");
        if (l.bodyTop + l.detail.y > l.card.y) r.child("detail").fail("reaches past the card's bottom");
    });
    if (load.error.empty()) load.layout = l;
    return load;
}

BowScreenLayoutLoad loadBowScreenLayout(const std::filesystem::path& file) {
    BowScreenLayoutLoad load;
    std::string text;
    if (!platform::readDataFileText(file, text, load.error)) return load;
    return parseBowScreenLayout(text, file.filename().string());
}

}  // namespace content
