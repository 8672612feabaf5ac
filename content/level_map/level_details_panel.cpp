/*
 * Builds the card shown for a chosen level: the first-victory reward, the two carried arrows, and
 * a list for changing one of them. The builder puts a DetailLevel on the screen object first, then
 * lets each part create its widgets and store them in that component's fields. Button presses go
 * back to DetailLevel, except Close, which goes to the map's controller. The carried arrows and
 * the arrow list are two views over the same area of the card, and the list starts hidden.
 */
#include "content/level_map/level_details_panel.h"

#include "campaign/arrow_box.h"
#include "campaign/choose_skill_parent.h"
#include "campaign/detail_level.h"
#include "campaign/load_level_controller.h"
#include "content/level_map/map_pictures.h"
#include "content/ui/icons.h"
#include "content/ui/ui_kit.h"
#include "economy/items_manager.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/text_format.h"
#include "platform/ui/widgets.h"
#include "shell/level_loader.h"

#include <algorithm>
#include <memory>
#include <string>

namespace content {

using namespace platform;
using namespace platform::ui;

namespace {

// Holds references only and lives no longer than the build, so no handler or template that runs
// later may capture it.
struct Build {
    const UiKit& kit;
    const Theme& theme;
    const LevelMapLayout::Details& d;
};

// The look of a cell that can be pressed: the reward cell's back, as a button face.
ButtonLook cellButtonLook(const Theme& theme) {
    // Starts from a plain look, not one of the theme's buttons, and sets just the face and the
    // corners.
    ButtonLook look;
    look.face = theme.cell.back;
    look.cornerRadius = theme.cell.cornerRadius;
    return look;
}

// A caption over a row of the card, `top` from the card's top edge.
void caption(GameObject& parent, const Build& b, const char* name, float top, std::string text) {
    b.kit.text(parent, name, Place::at(anchor::kTop, {0.0f, -top}, {b.d.card.x - 80.0f, 34.0f}), std::move(text),
               b.theme.text.hint);
}

// The mark over a reward part the player has taken already: the cell shaded, a tick badge.
GameObject& collectedMark(GameObject& cell, const Build& b) {
    // The mark is a child of the cell and covers it, with the badge pushed 12 past the top right
    // corner. It starts hidden, and DetailLevel receives it through a getRewardItem field.
    GameObject& mark = createWidget(cell, "Collected", Place::fill());
    b.kit.plate(mark, "Shade", Place::fill(), b.theme.colours.shade, b.theme.cell.cornerRadius);
    Image& badge = b.kit.picture(mark, "Badge", Place::at(anchor::kTopRight, {12.0f, 12.0f}, {44.0f, 44.0f}),
                                 medallionPicture(Color::hex(0x6FBF4A), Color::hex(0x3F7A2A)));
    b.kit.picture(badge.gameObject(), "Tick", Place::fill(9.0f), tickPicture());
    mark.setActive(false);
    return mark;
}

void addReward(GameObject& card, const Build& b, campaign::DetailLevel& detail) {
    caption(card, b, "RewardCaption", b.d.rewardTop - 40.0f, "First victory pays");
    const float c = b.d.cell;
    // The grid is placed by its centre, hence the half cell. With rewardTop 150 and cells of 100
    // the centre lies at 200, so the cells start at 150, under a caption that starts at 110.
    const Grid row =
        Grid::centered(3, 1, {c, c}, {b.d.cellGap, 0.0f}, anchor::kTop, {0.0f, -(b.d.rewardTop + c * 0.5f)});
    const ItemCell gold = b.kit.itemCell(card, "Gold", row.at(0), coinPicture(), b.theme.cell);
    const ItemCell part = b.kit.itemCell(card, "WeaponPart", row.at(1), VectorShape{}, b.theme.cell);
    // The part's count is fixed at 1 here and its label is not handed on, unlike the counts for
    // gold and arrows.
    part.count->setText(formatQuantity(1));
    const ItemCell arrows = b.kit.itemCell(card, "Arrows", row.at(2), VectorShape{}, b.theme.cell);
    detail.txtCountItem1 = gold.count;
    detail.imgItem2 = part.icon;
    detail.imgItem3 = arrows.icon;
    detail.txtCountItem3 = arrows.count;
    detail.getRewardItem1 = &collectedMark(*gold.cell, b);
    detail.getRewardItem2 = &collectedMark(*part.cell, b);
    detail.getRewardItem3 = &collectedMark(*arrows.cell, b);
}

struct SlotParts {
    Image* icon = nullptr;
    Label* count = nullptr;
    Label* name = nullptr;
};

// Slots are numbered 1 and 2, not from 0, and that number is what OpenChooseArrowUI receives. The
// handler refers to the DetailLevel on the screen above this button.
SlotParts addSlot(GameObject& view, const Build& b, const Place& place, int slot, campaign::DetailLevel& detail) {
    const std::string name = "Slot" + std::to_string(slot);
    Button& button = b.kit.button(view, name, place, "", cellButtonLook(b.theme),
                                  [&detail, slot] { detail.OpenChooseArrowUI(slot); });
    GameObject& face = button.gameObject();
    // The slot's height sets the split. At a height of 100 the icon is 72 wide from 14 to 86, and
    // the texts start at 100, with the name in the upper half and the count in the lower.
    const float h = b.d.slot.y;
    SlotParts parts;
    parts.icon =
        &b.kit.picture(face, "Icon", Place::at(anchor::kLeft, {14.0f, 0.0f}, {h - 28.0f, h - 28.0f}), VectorShape{});
    // The styles are copied before being aligned left, so the shared theme stays as it is.
    TextStyle left = b.theme.text.label;
    left.align = TextAlign::Left;
    parts.name = &b.kit.text(face, "Name", Place::stretch(h, h * 0.5f, 14.0f, 10.0f), "", left);
    TextStyle amount = b.theme.counter.amount;
    amount.align = TextAlign::Left;
    parts.count = &b.kit.text(face, "Count", Place::stretch(h, 10.0f, 14.0f, h * 0.5f), "", amount);
    return parts;
}

void addCarriedArrows(GameObject& card, const Build& b, campaign::LoadLevelController& map,
                      campaign::DetailLevel& detail) {
    // Caption, slots and both buttons hang under this one view, so DetailLevel can switch them all
    // through arrowBoxUI.
    GameObject& view = createWidget(card, "ArrowBoxUI", Place::fill());
    caption(view, b, "Caption", b.d.carriedTop - 40.0f, "Arrows you carry: tap one to change it");
    const Grid row = Grid::centered(2, 1, b.d.slot, {b.d.slotGap, 0.0f}, anchor::kTop,
                                    {0.0f, -(b.d.carriedTop + b.d.slot.y * 0.5f)});
    const SlotParts first = addSlot(view, b, row.at(0), 1, detail);
    const SlotParts second = addSlot(view, b, row.at(1), 2, detail);
    detail.imgArrow1 = first.icon;
    detail.txtArrow1 = first.count;
    detail.txtnameArrow1 = first.name;
    detail.imgArrow2 = second.icon;
    detail.txtArrow2 = second.count;
    detail.txtnameArrow2 = second.name;
    const Grid buttons = Grid::centered(2, 1, b.d.buttonSize, {b.d.slotGap, 0.0f}, anchor::kBottom,
                                        {0.0f, b.d.buttonBottom + b.d.buttonSize.y * 0.5f});
    b.kit.button(view, "Close", buttons.at(0), "Close", b.theme.buttons.neutral, [&map] { map.ExitShowLevel(); });
    b.kit.button(view, "Play", buttons.at(1), "Play", b.theme.buttons.play, [&detail] { detail.LoadLevel(); });
    detail.arrowBoxUI = &view;
}

// One entry of the arrow list; it carries the ArrowBox and is made for every special arrow
// each time the list opens, so it keeps what it needs of the look.
Template arrowEntry(std::shared_ptr<const Theme> theme, Vec2 size) {
    return [theme, size](GameObject& entry) {
        entry.setName("ArrowBox");
        Place::centered(size).applyTo(entry.addComponent<RectTransform>());
        const UiKit kit(*theme);
        auto& box = entry.addComponent<campaign::ArrowBox>();
        // The handler checks this Ref at each press, so a press after the entry has gone chooses
        // nothing.
        Ref<campaign::ArrowBox> self = &box;
        Button& button = kit.button(entry, "Choose", Place::fill(), "", cellButtonLook(*theme), [self] {
            if (campaign::ArrowBox* chosen = self.get()) chosen->ChooseArrow();
        });
        GameObject& face = button.gameObject();
        // The 84 covers 10 above the icon, 70 for the two text lines with their bottom margin, and
        // 4 to spare. An entry of 150 x 190 gives the smaller of 114 and 106, so 106.
        const float icon = std::min(size.x - 36.0f, size.y - 84.0f);
        box.imgArrow = &kit.picture(face, "Icon", Place::at(anchor::kTop, {0.0f, -10.0f}, {icon, icon}), VectorShape{});
        box.txtName = &kit.text(face, "Name", Place::at(anchor::kBottom, {0.0f, 40.0f}, {size.x - 10.0f, 30.0f}), "",
                                resized(theme->text.label, 21.0f));
        box.txtCount = &kit.text(face, "Count", Place::at(anchor::kBottom, {0.0f, 8.0f}, {size.x - 10.0f, 32.0f}), "",
                                 theme->counter.amount);
    };
}

void addArrowList(GameObject& card, const Build& b, campaign::DetailLevel& detail) {
    GameObject& view = createWidget(card, "ChooseArrowUI", Place::fill());
    caption(view, b, "Caption", b.d.carriedTop - 40.0f, "Choose the arrow to carry");
    const auto* items = economy::ItemsManager::Instance();
    // The list has one entry fewer than there are arrows, as the plain one is not offered: five
    // arrows make four entries. The floor of 1 keeps the division below from dividing by zero, and
    // 1 is also used when there is no items manager.
    const int entries = items ? std::max(1, static_cast<int>(items->arrArrows.size()) - 1) : 1;
    // As wide as the card leaves room for, up to the layout's width.
    const float room =
        (b.d.card.x - 60.0f - b.d.listGap * static_cast<float>(entries - 1)) / static_cast<float>(entries);
    // On a card 900 wide with gaps of 15, four entries have room for 198 each, so a layout width
    // of 180 is kept; seven have room for only 107 and shrink to that.
    const Vec2 entry{std::min(b.d.listEntry.x, room), b.d.listEntry.y};
    GameObject& list = createWidget(view, "List", Place::at(anchor::kTop, {0.0f, -b.d.carriedTop}, {entry.x, entry.y}));
    auto& row = list.addComponent<LayoutGroup>(LayoutAxis::Horizontal);
    row.setSpacing({b.d.listGap, 0.0f});
    row.setCellSize(entry);
    // The list is created one entry wide, so it relies on this to grow with the entries added
    // later.
    row.setFitContent(true);
    auto& chooser = list.addComponent<campaign::ChooseSkillParent>();
    // The theme is copied into shared ownership, because the entries are made long after the
    // reference in the build struct has gone.
    chooser.skillBox = arrowEntry(std::make_shared<const Theme>(b.theme), entry);
    if (items) {
        // Every arrow gets a picture, including the one not listed, so an index here means the
        // same arrow as in arrArrows.
        for (const auto& arrow : items->arrArrows) chooser.arrImage.push_back(iconPicture(arrow.icon));
    }
    const Place back = Place::at(anchor::kBottom, {0.0f, b.d.buttonBottom}, b.d.buttonSize);
    b.kit.button(view, "Back", back, "Back", b.theme.buttons.neutral, [&detail] { detail.ExitChooseArrowUI(); });
    // Hidden from the start, because its caption and entries stand where the carried arrows are
    // drawn.
    view.setActive(false);
    detail.chooseArrowUI = &view;
}

}  // namespace

GameObject& buildLevelDetailsPanel(const UiKit& kit, const LevelMapLayout& layout, GameObject& parent,
                                   campaign::LoadLevelController& map, shell::LevelLoader& loader) {
    const Theme& theme = kit.theme();
    const Build b{kit, theme, layout.details};
    GameObject& card = kit.panel(parent, "DetailLevel", layout.details.card, "LEVEL 1", theme.text.winTitle);
    GameObject& screen = card.transform().parent()->gameObject();
    // Has to exist before the parts are added, since they fill its fields and their handlers refer
    // to it.
    auto& detail = screen.addComponent<campaign::DetailLevel>();
    detail.levelLoader = &loader;
    // Relies on the kit naming the card's heading "Title". The "LEVEL 1" given above is only its
    // first text.
    detail.txtLevel = card.transform().find("Title")->gameObject().getComponent<Label>();
    // The pictures are stored in the manager's own order, so its indexes fit these lists. Without
    // a manager both lists stay empty and the panel is still built.
    if (const auto* items = economy::ItemsManager::Instance()) {
        for (const auto& arrow : items->arrArrows) detail.arrArrowImage.push_back(iconPicture(arrow.icon));
        for (const auto& part : items->arrWeaponParts) detail.arrWeaponPartImage.push_back(iconPicture(part.icon));
    }
    addReward(card, b, detail);
    addCarriedArrows(card, b, map, detail);
    addArrowList(card, b, detail);
    // The caller gets the screen object, which carries the DetailLevel, and not the card inside
    // it.
    return screen;
}

}  // namespace content
