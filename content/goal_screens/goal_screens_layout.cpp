/*
 * Turns the goal screens' JSON into layout numbers, checking key names, ranges and whether the
 * pieces fit on their cards. Loading reads the file's text and passes it to the parser, which
 * reads both sections into a local layout. The result carries either a complete layout or an error
 * text, so callers test the layout before using it.
 */
#include "content/goal_screens/goal_screens_layout.h"

#include "content/data/layout_fields.h"
#include "platform/data/data_reader.h"

namespace content {

namespace {

using platform::DataField;

// A new key has to be added both to this list and to the reads below, or it is refused as unknown.
QuestPanelLayout readQuests(const DataField& q) {
    q.allowOnly({"card", "headerSlot", "closeButton", "tab", "tabGap", "tabsTop", "listTop", "listInset", "rowHeight",
                 "rowGap", "rewardCell", "stateButton", "barHeight", "badge", "badgeColour", "rowColour", "barBack",
                 "barFill", "doneColour"});
    QuestPanelLayout l;
    l.card = readSize(q, "card", 400.0f, 1280.0f, 720.0f);
    l.headerSlot = readSize(q, "headerSlot", 20.0f, 1280.0f, 200.0f);
    l.closeButton = readFloat(q, "closeButton", 30.0f, 160.0f);
    l.tab = readSize(q, "tab", 40.0f, 600.0f, 160.0f);
    l.tabGap = readFloat(q, "tabGap", 0.0f, 200.0f);
    l.tabsTop = readFloat(q, "tabsTop", 0.0f, 400.0f);
    l.listTop = readFloat(q, "listTop", 0.0f, 500.0f);
    l.listInset = readFloat(q, "listInset", 0.0f, 200.0f);
    l.rowHeight = readFloat(q, "rowHeight", 40.0f, 300.0f);
    l.rowGap = readFloat(q, "rowGap", 0.0f, 100.0f);
    l.rewardCell = readFloat(q, "rewardCell", 20.0f, 300.0f);
    l.stateButton = readSize(q, "stateButton", 20.0f, 600.0f, 200.0f);
    l.barHeight = readFloat(q, "barHeight", 4.0f, 100.0f);
    l.badge = readFloat(q, "badge", 8.0f, 100.0f);
    l.badgeColour = q.colorAt("badgeColour");
    l.rowColour = q.colorAt("rowColour");
    l.barBack = q.colorAt("barBack");
    l.barFill = q.colorAt("barFill");
    l.doneColour = q.colorAt("doneColour");
    // Each number can be in range and still not fit together: a list top of 450 and a row height
    // of 300 need a card at least 750 high. An exact fit passes.
    if (l.listTop + l.rowHeight > l.card.y) q.child("listTop").fail("leaves no room for one row on the card");
    return l;
}

FreeRewardsLayout readFreeRewards(const DataField& f) {
    f.allowOnly({"card", "box", "boxGap", "boxTop", "boxColour", "icon", "boxButton", "bonusPanel", "bonusCell"});
    FreeRewardsLayout l;
    l.card = readSize(f, "card", 400.0f, 1280.0f, 720.0f);
    l.box = readSize(f, "box", 100.0f, 600.0f, 700.0f);
    l.boxGap = readFloat(f, "boxGap", 0.0f, 200.0f);
    l.boxTop = readFloat(f, "boxTop", 0.0f, 400.0f);
    l.boxColour = f.colorAt("boxColour");
    l.icon = readFloat(f, "icon", 20.0f, 400.0f);
    l.boxButton = readSize(f, "boxButton", 20.0f, 600.0f, 200.0f);
    l.bonusPanel = readSize(f, "bonusPanel", 300.0f, 1280.0f, 720.0f);
    l.bonusCell = readFloat(f, "bonusCell", 40.0f, 300.0f);
    // Boxes 300 wide with gaps of 20 need 940, so a card of 900 is refused. The three columns are
    // fixed in the code that builds the panel.
    if (3.0f * l.box.x + 2.0f * l.boxGap > l.card.x) f.child("box").fail("three boxes do not fit on the card");
    return l;
}

}  // namespace

GoalScreensLayoutLoad parseGoalScreensLayout(std::string_view jsonText, std::string_view fileName) {
    GoalScreensLayoutLoad load;
    GoalScreensLayout layout;
    load.error = platform::readDataText(jsonText, fileName, [&](const DataField& r) {
        r.allowOnly({"comment", "quests", "freeRewards"});
        layout.quests = readQuests(r.child("quests"));
        layout.freeRewards = readFreeRewards(r.child("freeRewards"));
    });
    // The layout is copied out only after a read without errors, so a half-filled one does not
    // reach the caller.
    if (load.error.empty()) load.layout = layout;
    return load;
}

GoalScreensLayoutLoad loadGoalScreensLayout(const std::filesystem::path& file) {
    GoalScreensLayoutLoad load;
    std::string text;
    // The error is already filled in and the layout is still empty, which is how callers see the
    // failure.
    if (!platform::readDataFileText(file, text, load.error)) return load;
    return parseGoalScreensLayout(text, file.filename().string());
}

}  // namespace content
