// The chest tab: the free chest's box and the two gem chests' boxes, and the chest-opening
// panel over the whole shop screen with its stage for one chest and its stage for ten.

#include "content/goal_screens/goal_pictures.h"
#include "content/shop/chest_boxes.h"
#include "content/shop/item_reward_controller.h"
#include "content/shop/shop_views.h"
#include "content/shop/treasure_controller.h"
#include "content/shop/treasure_reward_controller.h"
#include "content/ui/icons.h"
#include "platform/ui/text_format.h"
#include "platform/ui/widgets.h"

#include <array>

namespace content {

using namespace platform;
using namespace platform::ui;

namespace {

// Shared by the entry grid and the size of its parent, which must agree.
constexpr int kTenColumns = 5;
// Kinds count from 1, so both this table and the tints are read at kind - 1.
constexpr std::array<const char*, kChestKindCount> kChestNames = {"Wooden chest", "Silver chest", "Royal chest"};
// Each kind's tint over the chest picture.
const std::array<Color, kChestKindCount> kChestTints = {Color::white(), Color{0.78f, 0.86f, 1.0f, 1.0f},
                                                        Color{1.0f, 0.84f, 0.5f, 1.0f}};

// The chest picture with its lock, `height` tall, at `place`'s middle.
Image& addChest(const UiKit& kit, GameObject& parent, const std::string& name, Vec2 centre, float height, int kind,
                Vec2 anchorPoint = anchor::kTop) {
    // The width follows from the height: 100 tall gives 124 wide. The centre pivot makes `centre`
    // the picture's middle whatever the anchor, which is why callers add half the height when they
    // place it by its top edge.
    Image& chest =
        kit.picture(parent, name, Place::at(anchorPoint, centre, {height * 1.24f, height}).withPivot(anchor::kCenter),
                    chestPicture());
    chest.setColor(kChestTints[static_cast<std::size_t>(kind - 1)]);
    // A child of the chest picture and sized from the same height, so the lock keeps its
    // proportions in the small box and on the opening stage alike.
    kit.picture(chest.gameObject(), "Lock", Place::centered({height * 0.2f, height * 0.24f}, {0.0f, -height * 0.06f}),
                chestLockPicture());
    return chest;
}

// One reward entry: a cell with the picture and the count, and the flash behind it.
ItemRewardController& makeRewardEntry(const ShopKept& kept, GameObject& parent) {
    const UiKit kit(kept.theme);
    const ShopLayout& l = kept.layout;
    const float cell = l.rewardCell;
    // The place for a single reward: with a cell of 100 its middle lies 55 units below the middle
    // of its parent.
    Place place = Place::centered({cell, cell}, {0.0f, -cell * 0.55f});
    // The parent's name selects the layout. It has to match the name given in addOpeningPanel,
    // otherwise all ten entries would land on the single place.
    if (parent.name() == "parentItemReward") {
        const Grid grid = Grid::centered(kTenColumns, 2, {cell, cell}, {l.rewardGap, l.rewardGap});
        // The count is read before the new entry is created, so the first entry gets slot 0 and
        // the seventh slot 6. The parent should therefore hold nothing but entries, since another
        // child would shift them and leftovers would push the next set past the ten slots.
        place = grid.at(static_cast<int>(parent.transform().childCount()));
    }
    GameObject& entry = createWidget(parent, "ItemReward", place);
    // The negative inset lets the light reach past the cell: 22 units on each side for a cell of
    // 100. It is created before the cell so that it lies behind it.
    Image& flash = kit.plate(entry, "Flash", Place::fill(-cell * 0.22f), l.flashColour, cell * 0.72f);
    flash.setShape(VectorShape::circle(0.5f, Paint(Color::white())));
    // Stays off until Flash is called on the controller, which finds it through the handle set
    // below.
    flash.gameObject().setActive(false);
    const ItemCell shown = kit.itemCell(entry, "Cell", Place::fill(), VectorShape{}, kept.theme.cell);
    auto& controller = entry.addComponent<ItemRewardController>();
    controller.imgItem = shown.icon;
    controller.numberOfItem = shown.count;
    controller.flash = &flash;
    controller.popSeconds = l.popSeconds;
    controller.flashSeconds = l.flashSeconds;
    return controller;
}

// A button group of an opened chest: open again (with the price for a gem chest) and claim.
GameObject& addButtonGroup(const UiKit& kit, const ShopKept& kept, GameObject& chest, const char* name,
                           const char* again, int kind, Label*& price, Ref<TreaSureController> self) {
    // `price` is written only for a chest with a price, so the caller must start it at null.
    const ShopLayout& l = kept.layout;
    const Theme& theme = kept.theme;
    const Vec2 button = l.groupButton;
    GameObject& group = createWidget(
        chest, name, Place::at(anchor::kBottom, {0.0f, l.groupBottom}, {button.x * 2.0f + 40.0f, button.y}));
    // Kind 1 is the one opened without gems, so it gets a plain caption and no price tag.
    const bool priced = kind != 1;
    // A priced button starts with a blank caption, because its text is added separately at the
    // left to leave room for the price.
    Button& open =
        kit.button(group, "btnOpenAgain", Place::at(anchor::kLeft, {0.0f, 0.0f}, button).withPivot({0.0f, 0.5f}),
                   priced ? " " : again, theme.buttons.go, [self] {
                       // The handle is looked up at each press, so a press does nothing once the
                       // chest's controller is gone.
                       if (TreaSureController* c = self.get()) c->OpenNextTreasure();
                   });
    if (priced) {
        TextStyle caption = theme.buttons.go.caption;
        kit.text(open.gameObject(), "Caption", Place::stretch(10.0f, 0.0f, button.x * 0.42f, 0.0f), again, caption);
        // On a button 200 wide the caption stops 84 units from the right edge and the tag spans
        // from 80 to 4 units from it, so the two do not overlap. The amount starts empty and its
        // label goes back through `price`.
        price = addPriceTag(kit, open.gameObject(),
                            Place::at(anchor::kRight, {-button.x * 0.4f, 0.0f}, {button.x * 0.38f, button.y * 0.6f})
                                .withPivot({0.0f, 0.5f}),
                            gemPicture(), "", caption)
                    .amount;
    }
    kit.button(group, "btnClaim", Place::at(anchor::kRight, {0.0f, 0.0f}, button).withPivot({1.0f, 0.5f}), "Claim",
               theme.buttons.claim, [self] {
                   if (TreaSureController* c = self.get()) c->ClaimItem();
               });
    // Starts hidden. The caller passes the group to the chest's controller.
    group.setActive(false);
    return group;
}

// Builds one chest with its controller under the given stage. It runs through the factories set in
// addOpeningPanel, after the shop itself has been built, so whatever it needs must come from
// `kept`.
TreaSureController& makeChest(const std::shared_ptr<const ShopKept>& kept, GameObject& stage, int kind) {
    const UiKit kit(kept->theme);
    const ShopLayout& l = kept->layout;
    // The stage's name tells the two cases apart, so it must stay equal to the one in
    // addOpeningPanel.
    const bool ten = stage.name() == "open10Treasure";
    GameObject& chest = createWidget(stage, "Treasure" + std::to_string(kind), Place::fill());
    const float height = ten ? l.openChest * 0.55f : l.openChest;
    // The offset fixes the top edge rather than the middle. With openChest at 200, a single chest
    // is centred at 190 and starts 90 below the top; in the stage for ten it is 110 tall, centred
    // at 95, and starts at 40.
    addChest(kit, chest, "Chest", {0.0f, ten ? -(40.0f + height * 0.5f) : -(90.0f + height * 0.5f)}, height, kind);
    auto& controller = chest.addComponent<TreaSureController>();
    const ChestKindSettings& s = kept->settings.chest(kind);
    controller.timeWaitInstantiateSet = s.timeWaitInstantiateSet;
    controller.timeWaitReward = s.timeWaitReward;
    controller.timeWaitShowButtonGroupSet = s.timeWaitShowButtonGroupSet;
    // Holds its own share of `kept`, so the theme and layout stay alive for as long as the chest
    // can still make entries.
    controller.itemReward = [kept](GameObject& parent) -> ItemRewardController& {
        return makeRewardEntry(*kept, parent);
    };
    // The controller has to exist before the button groups, since their callbacks capture this
    // handle.
    Ref<TreaSureController> self = &controller;
    // Both stay null for kind 1, which leaves that controller without price labels.
    Label* one = nullptr;
    Label* tenPrice = nullptr;
    controller.btnGroundOpen1 =
        &addButtonGroup(kit, *kept, chest, "btnGroundOpen1", kind == 1 ? "Open again" : "Open 1", kind, one, self);
    controller.btnGroundOpen10 = &addButtonGroup(kit, *kept, chest, "btnGroundOpen10", "Open 10", kind, tenPrice, self);
    controller.txtGemNeedOpen1Treasure = one;
    controller.txtGemNeedOpen10Treasure = tenPrice;
    return controller;
}

// Builds the opening panel on the screen rather than the card. The boxes switch nothing here
// themselves: the controller receives both stages, the prices and one factory per chest kind.
TreasureRewardController& addOpeningPanel(const ShopBuild& b, GameObject& screen) {
    Image& dim = b.kit.plate(screen, "TreasureReward", Place::fill(), b.l.openingDim);
    // Takes the presses that fall beside the panel's buttons, so the shop behind it cannot be used
    // during an opening.
    dim.setRaycastTarget(true);
    GameObject& panel = dim.gameObject();
    auto& opening = panel.addComponent<TreasureRewardController>();
    GameObject& one = createWidget(panel, "open1Treasure", Place::fill());
    GameObject& ten = createWidget(panel, "open10Treasure", Place::fill());
    const float cell = b.l.rewardCell;
    // Five columns and two rows: cells of 100 with a gap of 10 give 540 by 210, the same extent
    // that makeRewardEntry fills.
    const Vec2 grid{kTenColumns * cell + (kTenColumns - 1) * b.l.rewardGap, 2.0f * cell + b.l.rewardGap};
    GameObject& entries = createWidget(ten, "parentItemReward", Place::centered(grid, {0.0f, -10.0f}));
    one.setActive(false);
    ten.setActive(false);
    opening.open1Treasure = &one;
    opening.open10Treasure = &ten;
    opening.parentItemReward = &entries;
    opening.pnlTreasureReward = &panel;
    // Only kinds 2 and 3 carry gem prices into the panel, as kind 1 is not paid for in gems.
    const ChestKindSettings& kind2 = b.s.chest(2);
    const ChestKindSettings& kind3 = b.s.chest(3);
    opening.gemNeedOpen1Treasure2 = kind2.gemNeedOpen1Treasure;
    opening.gemNeedOpen10Treasure2 = kind2.gemNeedOpen10Treasure;
    opening.gemNeedOpen1Treasure3 = kind3.gemNeedOpen1Treasure;
    opening.gemNeedOpen10Treasure3 = kind3.gemNeedOpen10Treasure;
    opening.chests = b.s.chests;
    opening.notifFailed = shopNotice(b);
    // `b` is a local of buildShopPanel and is gone when a chest is opened, so the factories
    // capture this shared pointer by value instead.
    std::shared_ptr<const ShopKept> kept = b.kept;
    opening.treaSure1 = [kept](GameObject& stage) -> TreaSureController& { return makeChest(kept, stage, 1); };
    opening.treaSure2 = [kept](GameObject& stage) -> TreaSureController& { return makeChest(kept, stage, 2); };
    opening.treaSure3 = [kept](GameObject& stage) -> TreaSureController& { return makeChest(kept, stage, 3); };
    // Hidden as a whole, in addition to its two stages. The boxes keep a pointer to it for the
    // moment a chest is opened.
    panel.setActive(false);
    return opening;
}

// Makes the part the three boxes have in common: plate, name and picture. The caller adds the
// buttons and the controller.
GameObject& addBox(const ShopBuild& b, GameObject& tab, const std::string& name, int column, int kind) {
    const ShopLayout& l = b.l;
    // Columns run from 0 to 2 around the middle: a box 300 wide with a gap of 20 gives -320, 0 and
    // 320.
    const float x = static_cast<float>(column - 1) * (l.chestBox.x + l.chestBoxGap);
    Image& box =
        b.kit.plate(tab, name, Place::at(anchor::kTop, {x, -8.0f}, l.chestBox), l.boxColour, b.theme.cell.cornerRadius);
    b.kit.text(box.gameObject(), "Name", Place::topBand(48.0f).moved({0.0f, -16.0f}),
               kChestNames[static_cast<std::size_t>(kind - 1)], resized(b.theme.text.label, 34.0f));
    // The name band is 48 tall and moved down by 16, so it ends at 64. The picture's top edge at
    // 80 keeps clear of it.
    addChest(b.kit, box.gameObject(), "Chest", {0.0f, -(80.0f + l.chestIcon * 0.5f)}, l.chestIcon, kind);
    return box.gameObject();
}

// Rows count upwards from 0. With buttons 60 tall, row 0 sits 22 above the box's bottom edge and
// row 1 sits 96 above it.
Place buttonRow(const ShopLayout& l, int fromBottom) {
    return Place::at(anchor::kBottom, {0.0f, 22.0f + static_cast<float>(fromBottom) * (l.chestButton.y + 14.0f)},
                     l.chestButton);
}

// Three buttons share the bottom row, one for each state of the free chest, so no more than one of
// them should be active at a time.
void addFreeBox(const ShopBuild& b, GameObject& tab, GameObject& opening) {
    // The settings choose which kind is free. It decides the name, tint and chest opened, while
    // the box stays in the first column.
    const int kind = b.s.freeChestKind;
    GameObject& box = addBox(b, tab, "FreeChest", 0, kind);
    b.kit.text(box, "Hint", buttonRow(b.l, 1), "Free with an advertisement", b.theme.text.hint);
    auto& free = box.addComponent<ChestBoxUI>();
    free.idTreasure = kind;
    free.treasureReward = &opening;
    Ref<ChestBoxUI> self = &free;
    Button& watch = b.kit.button(box, "btnWatchAds", buttonRow(b.l, 0), "Watch an ad", b.theme.buttons.ad, [self] {
        if (ChestBoxUI* c = self.get()) c->ShowAdsmob();
    });
    Button& open = b.kit.button(box, "btnOpenTreasure", buttonRow(b.l, 0), "Open", b.theme.buttons.claim, [self] {
        if (ChestBoxUI* c = self.get()) c->OpenTreasure();
    });
    // A button in looks only: it has no action and cannot be pressed, and its caption serves as
    // the count-down text that txtTime points to.
    Button& wait = b.kit.button(box, "btnTime", buttonRow(b.l, 0), "00:00", b.theme.buttons.neutral, {});
    wait.setInteractable(false);
    free.btnWatchAds = &watch.gameObject();
    free.btnOpenTreasure = &open.gameObject();
    free.btnTime = &wait.gameObject();
    free.txtTime = wait.gameObject().getComponentInChildren<Label>(true);
    // The box starts out offering the advertisement, with the other two faces hidden.
    open.gameObject().setActive(false);
    wait.gameObject().setActive(false);
}

// An open button of a gem box: what it opens at the left, the price at the right.
Label& addOpenButton(const ShopBuild& b, GameObject& box, const char* name, int row, const char* what,
                     std::function<void()> action) {
    // Returns the label of the amount, created empty, so that the gem box's controller can fill in
    // the price.
    const Vec2 size = b.l.chestButton;
    Button& open = b.kit.button(box, name, buttonRow(b.l, row), " ", b.theme.buttons.go, std::move(action));
    const TextStyle& caption = b.theme.buttons.go.caption;
    b.kit.text(open.gameObject(), "Caption", Place::stretch(12.0f, 0.0f, size.x * 0.45f, 0.0f), what, caption);
    return *addPriceTag(b.kit, open.gameObject(),
                        Place::at(anchor::kRight, {-size.x * 0.43f, 0.0f}, {size.x * 0.4f, size.y * 0.6f})
                            .withPivot({0.0f, 0.5f}),
                        gemPicture(), "", caption)
                .amount;
}

// Kind 2 goes to column 1 and kind 3 to column 2, beside the free box in column 0.
void addGemBox(const ShopBuild& b, GameObject& tab, GameObject& opening, int kind) {
    GameObject& box = addBox(b, tab, "GemChest" + std::to_string(kind), kind - 1, kind);
    auto& gems = box.addComponent<GemBoxController>();
    gems.idTreasure = kind;
    gems.gemNeedOpen1Treasure = b.s.chest(kind).gemNeedOpen1Treasure;
    gems.gemNeedOpen10Treasure = b.s.chest(kind).gemNeedOpen10Treasure;
    gems.TreanSureReward = &opening;
    gems.notifFailed = shopNotice(b);
    // Taken before the buttons are made, as both callbacks reach the controller through it.
    Ref<GemBoxController> self = &gems;
    // Row 0 is the lowest, so the button for ten lies under the one for a single chest.
    gems.txtGemNeedOpen10 = &addOpenButton(b, box, "btnOpen10", 0, "Open 10", [self] {
        if (GemBoxController* c = self.get()) c->OpenTenTreasure();
    });
    gems.txtGemNeedOpen1 = &addOpenButton(b, box, "btnOpen1", 1, "Open 1", [self] {
        if (GemBoxController* c = self.get()) c->OpenOneTreasure();
    });
}

}  // namespace

// The opening panel comes first because each box stores a pointer to it. It hangs on the screen,
// after the card, and so covers the tab buttons as well as the boxes.
GameObject& buildChestTab(const ShopBuild& b, GameObject& card, GameObject& screen) {
    // Leaves bodyTop free at the card's top for the title and the tab buttons.
    GameObject& tab = createWidget(card, "treansureUI", Place::stretch(0.0f, 0.0f, 0.0f, b.l.bodyTop));
    GameObject& opening = addOpeningPanel(b, screen).gameObject();
    addFreeBox(b, tab, opening);
    addGemBox(b, tab, opening, 2);
    addGemBox(b, tab, opening, 3);
    return tab;
}

}  // namespace content
