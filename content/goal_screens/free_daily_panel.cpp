/*
 * Builds the free-rewards screen, a card with the gold, gem and bonus boxes side by side, and the
 * bonus panel as a second screen on the same canvas. The layout and the reward settings are read
 * first, and if either fails an error screen is built instead. The bonus box is made before the
 * other two because they keep a pointer to it, and the bonus panel comes last because its buttons
 * call the bonus box's controller. Widgets made here are handed to the shell controllers through
 * public fields, and presses reach the controllers through handles.
 */
#include "content/goal_screens/free_daily_panel.h"

#include "content/goal_screens/goal_panel_parts.h"
#include "content/goal_screens/goal_pictures.h"
#include "content/ui/icons.h"
#include "platform/core/log.h"
#include "platform/storage/asset_folder.h"
#include "platform/ui/text_format.h"
#include "platform/ui/widgets.h"
#include "shell/daily_ads_controller.h"
#include "shell/free_daily_box.h"
#include "shell/free_daily_settings.h"
#include "shell/free_quest_daily_controller.h"

namespace content {

using namespace platform;
using namespace platform::ui;

namespace {

// Holds references into the build function's locals, so it must not be kept after the build; the
// button actions capture a handle to their controller instead.
struct Build {
    const UiKit& kit;
    const Theme& theme;
    const FreeRewardsLayout& l;
};

// Rows of a box from its top: the name, the picture, the amount, the count line, the button.
struct BoxRows {
    // Positive distances downwards; callers negate them because y points up from the top anchor.
    float name = 0.0f;
    float icon = 0.0f;
    float amount = 0.0f;
    float count = 0.0f;
};

// Each row starts from the one before it, so a larger icon pushes the amount and the count line
// down: with an icon of 120 the rows are at 18, 74, 200 and 244. The button is not in this chain,
// as it hangs from the bottom edge.
BoxRows rowsOf(const FreeRewardsLayout& l) {
    BoxRows r;
    r.name = 18.0f;
    r.icon = r.name + 56.0f;
    r.amount = r.icon + l.icon + 6.0f;
    r.count = r.amount + 44.0f;
    return r;
}

// Makes the plate and heading that the three boxes have in common; the caller fills the returned
// object using the same rowsOf() distances.
GameObject& addBox(const Build& b, GameObject& card, const char* name, int column, const char* heading) {
    const FreeRewardsLayout& l = b.l;
    // Column 1 is the middle of the card: with boxes 300 wide and a gap of 20, columns 0, 1 and 2
    // are centred at -320, 0 and 320.
    const float x = static_cast<float>(column - 1) * (l.box.x + l.boxGap);
    Image& box =
        b.kit.plate(card, name, Place::at(anchor::kTop, {x, -l.boxTop}, l.box), l.boxColour, b.theme.cell.cornerRadius);
    b.kit.text(box.gameObject(), "Name", Place::topBand(48.0f).moved({0.0f, -rowsOf(l).name}), heading,
               resized(b.theme.text.label, 34.0f));
    return box.gameObject();
}

// One place for every button state of a box. The buttons, and the note of a free box, lie on top
// of each other here, so the build leaves just one of them active.
Place buttonPlace(const FreeRewardsLayout& l) { return Place::at(anchor::kBottom, {0.0f, 22.0f}, l.boxButton); }

// Shared by the gold and the gem box. Box is the controller type and has to offer the fields set
// below as well as ShowAds() and GetReward(), which the compiler checks for each type used.
template <class Box>
void addFreeBox(const Build& b, GameObject& card, const char* name, int column, const char* heading,
                const VectorShape& picture, const shell::FreeBoxSettings& settings, GameObject& bonusBox) {
    const FreeRewardsLayout& l = b.l;
    const BoxRows rows = rowsOf(l);
    GameObject& box = addBox(b, card, name, column, heading);
    b.kit.picture(box, "Icon", Place::at(anchor::kTop, {0.0f, -rows.icon}, {l.icon, l.icon}), picture);
    auto& controller = box.addComponent<Box>();
    controller.countReward = settings.countReward;
    controller.maxReward = settings.maxReward;
    // The bonus box must therefore exist before this is called.
    controller.freeQuestDaily = &bonusBox;
    TextStyle amount = resized(b.theme.text.winTitle, 40.0f);
    controller.txtCountReward = &b.kit.countLabel(
        box, "txtCountReward", Place::topBand(44.0f).moved({0.0f, -rows.amount}), settings.countReward, amount);
    controller.txtGetReward =
        &b.kit.text(box, "txtGetReward", Place::topBand(36.0f).moved({0.0f, -rows.count}), "", b.theme.text.hint);

    auto& buttons = box.addComponent<shell::DailyAdsController>();
    controller.daillyAdsController = &buttons;
    // The actions keep this handle, not a raw pointer, and test it at the moment of the press, so
    // a press without a live controller does nothing.
    Ref<Box> self = &controller;
    Button& watch = b.kit.button(box, "btnWatchAds", buttonPlace(l), "Watch an ad", b.theme.buttons.ad, [self] {
        if (Box* c = self.get()) c->ShowAds();
    });
    Button& wait = b.kit.button(box, "btnTime", buttonPlace(l), "00:00", b.theme.buttons.neutral, {});
    // This button only displays the time: it has no action and takes no presses.
    wait.setInteractable(false);
    // The button's own caption is the clock text, so the controller writes the remaining time over
    // the "00:00".
    controller.txtTime = wait.gameObject().getComponentInChildren<Label>(true);
    Button& take = b.kit.button(box, "btnGetReward", buttonPlace(l), "Claim", b.theme.buttons.claim, [self] {
        if (Box* c = self.get()) c->GetReward();
    });
    Label& note = b.kit.text(box, "MaxReward", buttonPlace(l), "Come back tomorrow", b.theme.text.hint);
    buttons.btnWatchAds = &watch.gameObject();
    buttons.btnTime = &wait.gameObject();
    buttons.btnGetReward = &take.gameObject();
    buttons.maxRewardNote = &note.gameObject();
    // Leaves the watch button as the visible state of a freshly built box.
    for (GameObject* hidden : {&wait.gameObject(), &take.gameObject(), &note.gameObject()}) hidden->setActive(false);
}

// The bonus panel: what the bonus pays, a claim button and a close button.
GameObject& addBonusPanel(const Build& b, GameObject& canvas, const shell::FreeDailySettings& settings,
                          shell::FreeQuestDailyController& bonus, float closeSize) {
    const FreeRewardsLayout& l = b.l;
    GameObject& card = b.kit.panel(canvas, "GetDailyRewardUI", l.bonusPanel, "Daily bonus", b.theme.text.winTitle);
    // The panel call returns the card; its parent is the whole screen, which is what the
    // controller has to show and hide, so that is returned.
    GameObject& screen = card.transform().parent()->gameObject();
    const Grid cells = Grid::centered(2, 1, {l.bonusCell, l.bonusCell}, {36.0f, 0.0f}, anchor::kCenter, {0.0f, 6.0f});
    ItemCell gold = b.kit.itemCell(card, "Gold", cells.at(0), coinPicture(), b.theme.cell);
    gold.count->setText(formatQuantity(settings.bonusGoldReward));
    ItemCell gem = b.kit.itemCell(card, "Gem", cells.at(1), gemPicture(), b.theme.cell);
    gem.count->setText(formatQuantity(settings.bonusGemReward));
    Ref<shell::FreeQuestDailyController> self = &bonus;
    b.kit.button(card, "Claim", Place::at(anchor::kBottom, {0.0f, 34.0f}, l.boxButton), "Claim", b.theme.buttons.go,
                 [self] {
                     if (shell::FreeQuestDailyController* c = self.get()) c->GetReward();
                 });
    // Because an action is given, addCloseButton does not hide the screen itself; closing is left
    // to the controller.
    addCloseButton(b.kit, card, screen, closeSize, [self] {
        if (shell::FreeQuestDailyController* c = self.get()) c->ExitDailyRewardUI();
    });
    return screen;
}

// The controller made here has no panel yet; buildFreeDailyPanel sets GetDailyRewardUI once the
// panel has been built.
GameObject& addBonusBox(const Build& b, GameObject& card, const shell::FreeDailySettings& settings) {
    const FreeRewardsLayout& l = b.l;
    const BoxRows rows = rowsOf(l);
    GameObject& box = addBox(b, card, "BonusBox", 2, "Daily bonus");
    // The chest's outline is 0.92 by 0.74 of its box; the lock sits where the lid meets the body.
    Image& chest = b.kit.picture(box, "Chest", Place::at(anchor::kTop, {0.0f, -rows.icon}, {l.icon * 1.24f, l.icon}),
                                 chestPicture());
    // With an icon of 100 the lock is 20 by 24 and its centre is 6 below the chest's, which puts
    // its top edge 6 above the centre, on the line where chestPicture starts the lid.
    b.kit.picture(chest.gameObject(), "Lock", Place::centered({l.icon * 0.2f, l.icon * 0.24f}, {0.0f, -l.icon * 0.06f}),
                  chestLockPicture());
    auto& bonus = box.addComponent<shell::FreeQuestDailyController>();
    bonus.goldReward = settings.bonusGoldReward;
    bonus.gemReward = settings.bonusGemReward;
    bonus.maxReward = settings.bonusMaxReward;
    // What the bonus holds, in the amount's row: gold and gems side by side.
    const float half = l.box.x * 0.5f - 16.0f;
    // For a box 300 wide, half is 134 and the two counters are centred at -71 and 71: 8 stay free
    // between them and 12 at each side of the box.
    b.kit.counter(box, "Gold", Place::at(anchor::kTop, {-half * 0.5f - 4.0f, -(rows.amount + 2.0f)}, {half, 40.0f}),
                  coinPicture(), std::to_string(settings.bonusGoldReward));
    b.kit.counter(box, "Gem", Place::at(anchor::kTop, {half * 0.5f + 4.0f, -(rows.amount + 2.0f)}, {half, 40.0f}),
                  gemPicture(), std::to_string(settings.bonusGemReward));
    bonus.txtReward =
        &b.kit.text(box, "txtReward", Place::topBand(36.0f).moved({0.0f, -rows.count}), "", b.theme.text.hint);
    Ref<shell::FreeQuestDailyController> self = &bonus;
    Button& wait = b.kit.button(box, "btnTime", buttonPlace(l), "Locked", b.theme.buttons.neutral, {});
    wait.setInteractable(false);
    // Opening pays nothing by itself; the reward is asked for by the panel's Claim button.
    Button& take = b.kit.button(box, "btnGetReward", buttonPlace(l), "Open", b.theme.buttons.claim, [self] {
        if (shell::FreeQuestDailyController* c = self.get()) c->ShowDailyRewardUI();
    });
    // The box starts with the "Locked" button showing.
    take.gameObject().setActive(false);
    bonus.btnTime = &wait.gameObject();
    bonus.btnGetReward = &take.gameObject();
    return box;
}

}  // namespace

GameObject& buildFreeDailyPanel(Engine& engine, const UiKit& kit, GameObject& canvas, std::function<void()> onClose) {
    Engine::ConstructionScope scope(engine);
    const GoalScreensLayoutLoad layout = goalScreensLayout();
    const shell::FreeDailySettingsLoad settings = shell::loadFreeDailySettings(assetPath(shell::kFreeRewardsFile));
    // goalScreensLayout() has already logged its own error, so just the settings error is logged
    // here.
    if (!settings.settings) Log::error(settings.error);
    if (!layout.layout || !settings.settings) {
        // If both files are bad, the screen gives the layout's error and the settings error is
        // found in the log.
        return buildBrokenScreen(kit, canvas, "FreeDailyUI", layout.layout ? settings.error : layout.error,
                                 std::move(onClose));
    }
    const Theme& theme = kit.theme();
    const FreeRewardsLayout& l = layout.layout->freeRewards;
    const Build b{kit, theme, l};
    const shell::FreeDailySettings& s = *settings.settings;

    GameObject& card = kit.panel(canvas, "FreeDailyUI", l.card, "Free rewards", theme.text.title);
    GameObject& screen = card.transform().parent()->gameObject();
    // The free-rewards layout has no close button size of its own, so the quest screen's size is
    // used here and for the bonus panel.
    addCloseButton(kit, card, screen, layout.layout->quests.closeButton, std::move(onClose));
    // Built first although it stands in the last column, since both calls below pass it on.
    GameObject& bonusBox = addBonusBox(b, card, s);
    addFreeBox<shell::FreeGoldDailyController>(b, card, "GoldBox", 0, "Free gold", coinPicture(), s.gold, bonusBox);
    addFreeBox<shell::FreeGemDailyController>(b, card, "GemBox", 1, "Free gems", gemPicture(), s.gem, bonusBox);
    // Over the screen, on the same canvas: shown from the bonus box, closed by its own buttons.
    auto& bonus = *bonusBox.getComponent<shell::FreeQuestDailyController>();
    // The panel's buttons need the controller and the controller needs the panel, so this link can
    // only be made after both exist.
    bonus.GetDailyRewardUI = &addBonusPanel(b, canvas, s, bonus, layout.layout->quests.closeButton);
    return screen;
}

}  // namespace content
