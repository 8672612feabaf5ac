/*
 * Builds the quest screen: a card with two tabs, each opening a scrolling list, one for daily
 * quests and one for achievements. The screen and its lists are put together at once, but the rows
 * are not: each list's controller receives a function that makes one row when asked. Those
 * functions share ownership of a copy of the theme and layout, as they can run after the build has
 * returned. Rows of both kinds start from the same parts, which are then handed to the entry's
 * component, and presses travel back through handles to the entry or to QuestUI.
 */
#include "content/goal_screens/quest_panel.h"

#include "content/goal_screens/goal_panel_parts.h"
#include "content/goal_screens/goal_pictures.h"
#include "content/ui/icons.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/widgets.h"
#include "progress/achievements_table.h"
#include "progress/daily_quests.h"
#include "progress/quest_ui.h"

#include <string>

namespace content {

using namespace platform;
using namespace platform::ui;

namespace {

// Used by both rowWidth and addTabPanel, so that rows and list stay in step.
constexpr float kScrollbarWidth = 12.0f;

// Holds copies, unlike Build below, so that it can outlive the kit and the loaded file.
struct KeptLook {
    Theme theme;
    QuestPanelLayout layout;
};

// References for the length of one call; the row functions make a fresh one each time from the
// kept copy.
struct Build {
    const UiKit& kit;
    const Theme& theme;
    const QuestPanelLayout& l;
};

// The parts of one entry that both entry kinds have.
struct RowParts {
    // The pointers are only carried from addRow to the entry's component; the widgets belong to
    // the row's objects.
    GameObject* row = nullptr;
    ItemCell reward;
    Label* title = nullptr;
    ProgressBar bar;
    Button* doing = nullptr;
    Button* claim = nullptr;
};

// The 14 is the 6 between list and scroll bar plus the list's padding of 4 on both sides, as set
// in addTabPanel; change them together. A card 1000 wide with an inset of 30 gives rows of 914.
float rowWidth(const Build& b) { return b.l.card.x - 2.0f * b.l.listInset - kScrollbarWidth - 14.0f; }

// Lays out a row from left to right: reward cell, title above progress bar, state button. Texts
// and progress start empty and the coin is a first picture; the entry components get these parts
// to fill.
RowParts addRow(const Build& b, GameObject& parent, const std::string& name, std::function<void()> claim) {
    const QuestPanelLayout& l = b.l;
    RowParts r;
    const float width = rowWidth(b);
    Image& back =
        b.kit.plate(parent, name, Place::centered({width, l.rowHeight}), l.rowColour, b.theme.cell.cornerRadius);
    r.row = &back.gameObject();
    // The margin that centres the reward cell vertically is used sideways too. A row of 100 with a
    // cell of 80 gives 10, so the middle part starts at 100; with a state button 160 wide it ends
    // 180 before the right edge.
    const float inset = (l.rowHeight - l.rewardCell) * 0.5f;
    r.reward = b.kit.itemCell(*r.row, "Reward", Place::at(anchor::kLeft, {inset, 0.0f}, {l.rewardCell, l.rewardCell}),
                              coinPicture(), b.theme.cell);
    const float left = inset * 2.0f + l.rewardCell;
    const float right = l.stateButton.x + inset * 2.0f;
    TextStyle titleStyle = b.theme.text.label;
    titleStyle.align = TextAlign::Left;
    r.title = &b.kit.text(*r.row, "txtTitle", Place::stretch(left, l.rowHeight * 0.5f, right, inset), "", titleStyle);
    // Long titles may shrink to 60 % of the normal size.
    r.title->setShrinkToFit(titleStyle.size * 0.6f);
    r.bar = addProgressBar(b.kit, *r.row,
                           Place::at(anchor::kBottomLeft, {left, inset + 4.0f}, {width - left - right, l.barHeight}),
                           l.barBack, l.barFill);
    // Both buttons lie on the same spot, so the claim button starts hidden and only one of them is
    // seen.
    const Place state = Place::at(anchor::kRight, {-inset, 0.0f}, l.stateButton);
    r.doing = &b.kit.button(*r.row, "btnDoing", state, "In progress", b.theme.buttons.neutral, {});
    r.doing->setInteractable(false);
    r.claim = &b.kit.button(*r.row, "btnGetReward", state, "Claim", b.theme.buttons.claim, std::move(claim));
    r.claim->gameObject().setActive(false);
    return r;
}

// A tab's panel: the list that scrolls up and down, under the tabs.
GameObject& addTabPanel(const Build& b, GameObject& card, const char* name, GameObject*& listContent) {
    const QuestPanelLayout& l = b.l;
    // The list top is measured from the card's top edge, the other three sides use the common
    // inset.
    GameObject& panel = createWidget(card, name, Place::stretch(l.listInset, l.listInset, l.listInset, l.listTop));
    ScrollView& view = createScrollView(panel, "List", Place::stretch(0.0f, 0.0f, kScrollbarWidth + 6.0f, 0.0f), false,
                                        true, Color::clear());
    view.setMovementType(MovementType::Clamped);
    LayoutGroup& rows = view.content()->gameObject().addComponent<LayoutGroup>(LayoutAxis::Vertical);
    rows.setPadding(Padding::all(4.0f));
    rows.setSpacing({0.0f, l.rowGap});
    // The content takes its height from its rows, which gives the scroll view its range as entries
    // are added.
    rows.setFitContent(true);
    Scrollbar& bar = createScrollbar(panel, "Bar", Place::rightBand(kScrollbarWidth), SlideDirection::BottomToTop);
    view.setVerticalScrollbar(&bar);
    // Handed back separately because rows are added to the scrolled content, not to the panel that
    // the tab shows and hides.
    listContent = &view.content()->gameObject();
    return panel;
}

// The two tabs: the open one is shown bright and cannot be pressed, the other dimmed.
Button& addTab(const Build& b, GameObject& card, const char* name, int column, const char* caption,
               std::function<void()> action) {
    const QuestPanelLayout& l = b.l;
    // The two tabs stand either side of the card's middle: 240 wide with a gap of 20, they are
    // centred at -130 and 130.
    const float x = (static_cast<float>(column) - 0.5f) * (l.tab.x + l.tabGap);
    Button& tab = b.kit.button(card, name, Place::at(anchor::kTop, {x, -l.tabsTop}, l.tab), caption,
                               b.theme.buttons.claim, std::move(action));
    ColorBlock tint;
    tint.normal = Color{0.55f, 0.55f, 0.55f, 1.0f};
    tint.pressed = Color{0.45f, 0.45f, 0.45f, 1.0f};
    // The open tab is the disabled one, so the disabled tint is the one that leaves its colours
    // undimmed.
    tint.disabled = Color::white();
    tab.setColors(tint);
    return tab;
}

progress::BodyQuest& makeQuestEntry(const Build& b, GameObject& parent, std::size_t index) {
    Engine::ConstructionScope scope(parent.engine());
    // The claim button reaches its entry through a handle, made once the entry exists.
    auto entryRef = std::make_shared<Ref<progress::BodyQuest>>();
    // The action and this function share one handle, which is still empty here because the entry's
    // component needs the row first. It is filled right after the component is added.
    RowParts r = addRow(b, parent, "Quest" + std::to_string(index), [entryRef] {
        if (progress::BodyQuest* entry = entryRef->get()) entry->GetReward();
    });
    auto& entry = r.row->addComponent<progress::BodyQuest>();
    *entryRef = &entry;
    entry.imgItem = r.reward.icon;
    entry.txtCountItem = r.reward.count;
    entry.txtTitle = r.title;
    entry.txtFilter = r.bar.text;
    entry.imgFilter = r.bar.fill;
    entry.btnDoing = &r.doing->gameObject();
    entry.btnGetReward = &r.claim->gameObject();
    // Gem first here, coin first in the achievement entry; the order matters to whatever picks a
    // picture by index, so do not make the two alike.
    entry.arrSprite = {gemPicture(), coinPicture()};
    const QuestPanelLayout& l = b.l;
    // Covers the same spot as the two state buttons and starts hidden; it repeats addRow's inset
    // formula to line up with them.
    Image& done = b.kit.plate(*r.row, "imgDone",
                              Place::at(anchor::kRight, {-(l.rowHeight - l.rewardCell) * 0.5f, 0.0f}, l.stateButton),
                              l.doneColour, b.theme.buttons.go.cornerRadius);
    b.kit.picture(done.gameObject(), "Tick",
                  Place::at(anchor::kLeft, {10.0f, 0.0f}, {l.stateButton.y - 16.0f, l.stateButton.y - 16.0f}),
                  tickPicture());
    b.kit.text(done.gameObject(), "Text", Place::stretch(l.stateButton.y, 0.0f, 8.0f, 0.0f), "Done",
               b.theme.text.label);
    done.gameObject().setActive(false);
    entry.imgDone = &done.gameObject();
    return entry;
}

// Wired like the quest entry, through a shared handle filled afterwards, but without a "Done"
// plate.
progress::BodyAchievement& makeAchievementEntry(const Build& b, GameObject& parent, std::size_t index) {
    Engine::ConstructionScope scope(parent.engine());
    auto entryRef = std::make_shared<Ref<progress::BodyAchievement>>();
    RowParts r = addRow(b, parent, "Achievement" + std::to_string(index), [entryRef] {
        if (progress::BodyAchievement* entry = entryRef->get()) entry->GetReward();
    });
    auto& entry = r.row->addComponent<progress::BodyAchievement>();
    *entryRef = &entry;
    entry.imgReward = r.reward.icon;
    entry.txtCountReward = r.reward.count;
    entry.txtTitle = r.title;
    entry.txtAmount = r.bar.text;
    entry.imgFilter = r.bar.fill;
    entry.btnDoing = &r.doing->gameObject();
    entry.btnGetReward = &r.claim->gameObject();
    entry.arrSprite = {coinPicture(), gemPicture()};
    return entry;
}

}  // namespace

GameObject& buildQuestPanel(Engine& engine, const UiKit& kit, GameObject& canvas, std::function<void()> onClose) {
    Engine::ConstructionScope scope(engine);
    const GoalScreensLayoutLoad layout = goalScreensLayout();
    // The error was logged by goalScreensLayout(); here it is shown to the player with a working
    // close button.
    if (!layout.layout) return buildBrokenScreen(kit, canvas, "QuestUI", layout.error, std::move(onClose));
    // The entry templates run later (when the lists first start), after the caller's kit may
    // be gone, so they keep their own copy of the look and the layout.
    auto kept = std::make_shared<const KeptLook>(KeptLook{kit.theme(), layout.layout->quests});
    const Theme& theme = kit.theme();
    const Build b{kit, theme, kept->layout};
    const QuestPanelLayout& l = kept->layout;

    GameObject& card = kit.panel(canvas, "QuestUI", l.card, "Quests", theme.text.title);
    GameObject& screen = card.transform().parent()->gameObject();
    // The component goes on the returned screen object, where callers such as the showcase look it
    // up.
    auto& ui = screen.addComponent<progress::QuestUI>();
    const PanelLook& p = theme.panel;
    ui.headerMenu =
        &createWidget(card, "HeaderSlot",
                      Place::at(anchor::kTopLeft,
                                {l.listInset, -(p.titleTop + (p.titleHeight - l.headerSlot.y) * 0.5f)}, l.headerSlot));
    addCloseButton(kit, card, screen, l.closeButton, std::move(onClose));

    Ref<progress::QuestUI> uiRef = &ui;
    Button& questTab = addTab(b, card, "btnDailyQuest", 0, "Daily quests", [uiRef] {
        if (progress::QuestUI* q = uiRef.get()) q->ShowDailyQuest();
    });
    Button& achievementTab = addTab(b, card, "btnAchievement", 1, "Achievements", [uiRef] {
        if (progress::QuestUI* q = uiRef.get()) q->ShowAchievement();
    });
    ui.btnDailyQuest = &questTab;
    ui.btnAchievement = &achievementTab;

    GameObject* questRows = nullptr;
    GameObject& questPanel = addTabPanel(b, card, "DailyQuest", questRows);
    auto& quests = questPanel.addComponent<progress::DailyQuests>();
    quests.content = questRows;
    quests.imgNotif = &addBadge(kit, questTab.gameObject(), l.badge, l.badgeColour);
    // Captures the shared copy, not b, whose references end with this function. The kit made here
    // lasts for one row only.
    quests.bodyQuest = [kept](GameObject& parent, std::size_t index) -> progress::BodyQuest& {
        const UiKit entryKit(kept->theme);
        return makeQuestEntry(Build{entryKit, kept->theme, kept->layout}, parent, index);
    };

    GameObject* achievementRows = nullptr;
    GameObject& achievementPanel = addTabPanel(b, card, "Achievement", achievementRows);
    auto& table = achievementPanel.addComponent<progress::AchievementsTable>();
    table.content = achievementRows;
    table.imgNotif = &addBadge(kit, achievementTab.gameObject(), l.badge, l.badgeColour);
    table.achievementBody = [kept](GameObject& parent, std::size_t index) -> progress::BodyAchievement& {
        const UiKit entryKit(kept->theme);
        return makeAchievementEntry(Build{entryKit, kept->theme, kept->layout}, parent, index);
    };

    // QuestUI gets both the panel objects and their controllers, now that all of them exist.
    ui.dailyQuest = &questPanel;
    ui.Achievement = &achievementPanel;
    ui.dailyQuests = &quests;
    ui.achievementsTable = &table;
    return screen;
}

}  // namespace content
