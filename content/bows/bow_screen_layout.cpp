/*
 * Turns the bow screen's JSON settings into a BowScreenLayout, checking each number against its
 * range and then the sizes against one another. The file loader fetches the text and hands it to
 * the parser, which does its reading inside the callback given to readDataText. A load carries a
 * layout only when its error text is empty, so callers test one or the other before using the
 * numbers.
 */
#include "content/bows/bow_screen_layout.h"

#include "content/data/layout_fields.h"
#include "platform/data/data_reader.h"

namespace content {

namespace {

using platform::DataField;

// Each quantity is first held to its own range, then the three are compared with one another. A
// price of 0 is allowed, but a step of 0 is not.
ArrowShopValues readArrows(const DataField& a) {
    a.allowOnly({"countPerClick", "startCount", "fewest", "most", "goldPerArrow"});
    ArrowShopValues v;
    v.countPerClick = a.integerAt("countPerClick", 1, 1000);
    v.fewest = a.integerAt("fewest", 1, 100000);
    v.most = a.integerAt("most", 1, 100000);
    v.startCount = a.integerAt("startCount", 1, 100000);
    v.goldPerArrow = a.integerAt("goldPerArrow", 0, 100000);
    // Equal bounds pass and leave a single quantity. With fewest 10 and most 100, a startCount of
    // 10 or 100 is accepted and 101 is refused.
    if (v.most < v.fewest) a.child("most").fail("is below fewest");
    if (v.startCount < v.fewest || v.startCount > v.most) a.child("startCount").fail("lies outside fewest .. most");
    return v;
}

}  // namespace

// Fields go into a local layout that is copied to the result only after the whole read succeeds,
// so a half-filled one never reaches the caller.
BowScreenLayoutLoad parseBowScreenLayout(std::string_view jsonText, std::string_view fileName) {
    BowScreenLayoutLoad load;
    BowScreenLayout l;
    load.error = platform::readDataText(jsonText, fileName, [&](const DataField& r) {
        // A new setting needs its key here as well as a read below. "comment" is listed but not
        // read, which leaves room for a note in the file.
        r.allowOnly({"comment",     "card",        "headerSlot",   "closeButton", "tab",        "tabGap",
                     "tabsTop",     "shortcut",    "bodyTop",      "inset",       "box",        "boxGap",
                     "boxColumns",  "boxIcon",     "boxStar",      "badge",       "detail",     "picture",
                     "star",        "starGap",     "button",       "barHeight",   "boxColour",  "chosenColour",
                     "detailColour", "barBack",    "barFill",      "starLit",     "starDark",   "lockColour",
                     "badgeColour", "equippedColour", "shortPriceColour", "arrows"});
        l.card = readSize(r, "card", 400.0f, 1280.0f, 720.0f);
        l.headerSlot = readSize(r, "headerSlot", 20.0f, 1280.0f, 200.0f);
        l.closeButton = readFloat(r, "closeButton", 30.0f, 160.0f);
        l.tab = readSize(r, "tab", 40.0f, 600.0f, 160.0f);
        l.tabGap = readFloat(r, "tabGap", 0.0f, 200.0f);
        l.tabsTop = readFloat(r, "tabsTop", 0.0f, 400.0f);
        l.shortcut = readSize(r, "shortcut", 40.0f, 400.0f, 160.0f);
        l.bodyTop = readFloat(r, "bodyTop", 0.0f, 500.0f);
        l.inset = readFloat(r, "inset", 0.0f, 200.0f);
        l.box = readSize(r, "box", 60.0f, 400.0f, 400.0f);
        l.boxGap = readFloat(r, "boxGap", 0.0f, 100.0f);
        l.boxColumns = r.integerAt("boxColumns", 1, 10);
        l.boxIcon = readFloat(r, "boxIcon", 20.0f, 400.0f);
        l.boxStar = readFloat(r, "boxStar", 6.0f, 100.0f);
        l.badge = readFloat(r, "badge", 8.0f, 100.0f);
        l.detail = readSize(r, "detail", 200.0f, 1280.0f, 720.0f);
        l.picture = readFloat(r, "picture", 40.0f, 400.0f);
        l.star = readFloat(r, "star", 10.0f, 120.0f);
        l.starGap = readFloat(r, "starGap", 0.0f, 60.0f);
        l.button = readSize(r, "button", 40.0f, 600.0f, 160.0f);
        l.barHeight = readFloat(r, "barHeight", 8.0f, 100.0f);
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
        // The gap after the last column is taken off again: 4 columns of 150 with gaps of 10 give
        // 4 * 160 - 10 = 630. buildBowTab sizes its list by the same formula, so the two must
        // change together.
        const float listWidth = static_cast<float>(l.boxColumns) * (l.box.x + l.boxGap) - l.boxGap;
        // The three insets are the left edge, the least space between list and panel, and the
        // right edge.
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
    // A failed read returns with no layout; the reason is written straight into load.error.
    if (!platform::readDataFileText(file, text, load.error)) return load;
    return parseBowScreenLayout(text, file.filename().string());
}

}  // namespace content
