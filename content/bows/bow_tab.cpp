// The bow tab: the box grid on the left, the chosen bow's panel on the right.

#include "content/bows/bow_panel_parts.h"
#include "content/bows/bow_pictures.h"
#include "content/ui/icons.h"
#include "economy/items_manager.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "shell/bows/parent_weapon.h"
#include "shell/bows/show_weapon.h"
#include "shell/bows/weapon_box.h"

#include <algorithm>
#include <memory>

namespace content {

using namespace platform;
using namespace platform::ui;

namespace {

// Copies the theme's neutral button and replaces only the face colour and corner radius, so the
// rest of the look follows the theme.
ButtonLook boxLook(const BowBuild& b) {
    ButtonLook look = b.theme.buttons.neutral;
    look.face = b.l.boxColour;
    look.cornerRadius = b.theme.cell.cornerRadius;
    return look;
}

// A small round mark in a corner of a box: a coloured dot with a picture or a word on it.
GameObject& addMark(const BowBuild& b, GameObject& box, const char* name, Vec2 corner, Color colour) {
    const float size = b.l.badge;
    // Pushes the mark 6 units towards the inside of the box: corner (1, 1) gives (-6, -6), corner
    // (0, 1) gives (6, -6).
    const Vec2 inward{corner.x > 0.5f ? -6.0f : 6.0f, corner.y > 0.5f ? -6.0f : 6.0f};
    Image& dot = b.kit.plate(box, name, Place::at(corner, inward, {size, size}), colour, size * 0.5f);
    return dot.gameObject();
}

// Builds one box of the grid and hands its parts to the WeaponBox component through its fields.
// buildBowTab wraps this in the factory it gives to ParentWeapon, so it can run after buildBowTab
// has returned.
shell::WeaponBox& makeBox(const BowBuild& b, GameObject& list, std::size_t index, int stars) {
    // Stays open until the function returns, so it spans the component's creation and all the
    // field assignments below.
    Engine::ConstructionScope scope(list.engine());
    const BowScreenLayout& l = b.l;
    // Boxes fill a row from the left before the next row starts, and rows go down along negative
    // y. With 4 columns, boxes of 150 by 180 and gaps of 10, index 5 is column 1, row 1, placed at
    // (160, -190).
    const int column = static_cast<int>(index) % l.boxColumns;
    const int row = static_cast<int>(index) / l.boxColumns;
    const Vec2 at{static_cast<float>(column) * (l.box.x + l.boxGap), -static_cast<float>(row) * (l.box.y + l.boxGap)};
    // The click handler is passed in before the WeaponBox exists, because the component sits on
    // the button's own object. Both share this holder, which is filled once the component is
    // added; the handler tests it on each click.
    auto boxRef = std::make_shared<Ref<shell::WeaponBox>>();
    Button& button = b.kit.button(list, "Bow" + std::to_string(index), Place::at(anchor::kTopLeft, at, l.box), "",
                                  boxLook(b), [boxRef] {
                                      if (shell::WeaponBox* box = boxRef->get()) box->WatchWeapon();
                                  });
    GameObject& object = button.gameObject();
    auto& box = object.addComponent<shell::WeaponBox>();
    *boxRef = &box;
    Image& chosen = b.kit.plate(object, "imgChosen", Place::bottomBand(8.0f, 6.0f), l.chosenColour, 4.0f);
    box.imgChosen = &chosen.gameObject();
    const float iconTop = 10.0f;
    box.imgBow = &b.kit.picture(object, "imgBow", Place::at(anchor::kTop, {0.0f, -iconTop}, {l.boxIcon, l.boxIcon}),
                                bowScreenIcon(""));
    // A child that fills the bow's picture, so the string keeps the same box as the bow it is
    // drawn over.
    b.kit.picture(box.imgBow->gameObject(), "String", Place::fill(), bowStringPicture());
    const float starsY = iconTop + l.boxIcon + l.boxStar * 0.5f + 4.0f;
    // The stars shrink when the row would be wider than the box. A box of 150 with 5 stars allows
    // 138 / 5 - 2 = 25.6 each, so a boxStar of 30 is cut to 25.6 and one of 20 is kept. Counting
    // at least one star avoids a division by zero.
    box.arrStars = addStarRow(b, object, Place::at(anchor::kTop, {0.0f, -starsY}, {l.box.x, l.boxStar}), stars,
                              std::min(l.boxStar, (l.box.x - 12.0f) / static_cast<float>(std::max(stars, 1)) - 2.0f));
    box.txtLevel = &fittedText(b, object, "txtLevel", Place::bottomBand(34.0f, 14.0f),
                               resized(b.theme.text.label, 24.0f));
    // The lock dims the picture of a bow not owned.
    Image& lock = b.kit.plate(object, "imgLock", Place::at(anchor::kTop, {0.0f, -iconTop}, {l.boxIcon, l.boxIcon}),
                              l.lockColour, b.theme.cell.cornerRadius);
    // Parented to the lock plate, so it goes wherever the plate goes; imgLock refers to the plate
    // and covers both.
    b.kit.picture(lock.gameObject(), "Padlock", Place::centered({l.boxIcon * 0.5f, l.boxIcon * 0.5f}),
                  padlockPicture());
    box.imgLock = &lock.gameObject();
    // The two marks take opposite top corners, so a bow can show both at once.
    GameObject& up = addMark(b, object, "imgUpLevel", anchor::kTopRight, l.badgeColour);
    b.kit.text(up, "Mark", Place::fill(), "+", resized(b.theme.text.label, l.badge * 0.9f));
    box.imgUpLevel = &up;
    GameObject& equipped = addMark(b, object, "imgEquiped", anchor::kTopLeft, l.equippedColour);
    b.kit.picture(equipped, "Tick", Place::fill(5.0f), tickPicture());
    box.imgEquiped = &equipped;
    return box;
}

// The highest star count among the bows, which sizes every star row on the tab alike. It is 1 when
// there is no manager or no bow, so the row widths computed from it stay positive.
int mostStars(const economy::ItemsManager* items) {
    int most = 1;
    if (items) {
        for (const economy::Weapons& bow : items->arrWeapons) most = std::max(most, bow.maxStars);
    }
    return most;
}

}  // namespace

// Builds the list and the detail panel under one tab object, links their two components to each
// other and returns both with the tab. No boxes are made here: ParentWeapon receives a factory for
// them.
BowTab buildBowTab(const BowBuild& b, GameObject& card) {
    const BowScreenLayout& l = b.l;
    BowTab out;
    GameObject& tab = createWidget(card, "BowUI", Place::stretch(l.inset, l.inset, l.inset, l.bodyTop));
    out.tab = &tab;
    const int stars = mostStars(economy::ItemsManager::Instance());

    // The list: a grid of boxes from the top left.
    const float listWidth = static_cast<float>(l.boxColumns) * (l.box.x + l.boxGap) - l.boxGap;
    // Takes the panel's height, so list and panel span the same part of the tab.
    GameObject& list = createWidget(tab, "List", Place::at(anchor::kTopLeft, {0.0f, 0.0f}, {listWidth, l.detail.y}));
    auto& parent = tab.addComponent<shell::ParentWeapon>();
    parent.content = &list;
    parent.iconOf = bowScreenIcon;
    parent.starLit = l.starLit;
    parent.starDark = l.starDark;
    // The factory may be called after b is gone, so it holds its own share of the theme and layout
    // and builds a fresh kit and BowBuild from them on each call. Capturing b by reference would
    // leave it dangling.
    std::shared_ptr<const BowScreenLook> kept = b.kept;
    parent.WeaponBox = [kept, stars](GameObject& into, std::size_t index) -> shell::WeaponBox& {
        const UiKit kit(kept->theme);
        return makeBox(BowBuild{kit, kept->theme, kept->layout, kept, {}}, into, index, stars);
    };

    // The chosen bow's panel.
    Image& back = b.kit.plate(tab, "Detail", Place::at(anchor::kTopRight, {0.0f, 0.0f}, l.detail), l.detailColour,
                              b.theme.cell.cornerRadius);
    GameObject& d = back.gameObject();
    auto& show = d.addComponent<shell::ShowWeapon>();
    // The link goes both ways: the panel knows its list and the list knows its panel.
    show.parentWeapon = &parent;
    parent.showWeapon = &show;
    show.notifFailed = b.notice;
    show.iconOf = bowScreenIcon;
    show.arrTypePrice = {coinPicture(), gemPicture()};
    show.starLit = l.starLit;
    show.starDark = l.starDark;

    const float pad = 22.0f;
    TextStyle nameStyle = resized(b.theme.text.title, 40.0f);
    show.txtName = &fittedText(b, d, "txtName", Place::topBand(54.0f, 14.0f), nameStyle);
    const float pictureTop = 76.0f;
    show.imgBow = &b.kit.picture(d, "imgBow", Place::at(anchor::kTopLeft, {pad, -pictureTop}, {l.picture, l.picture}),
                                 bowScreenIcon(""));
    b.kit.picture(show.imgBow->gameObject(), "String", Place::fill(), bowStringPicture());
    // Beside the picture: stars, level, damage and its step.
    const float infoLeft = pad * 2.0f + l.picture;
    // What remains to the right of the picture: with a panel of 500 and a picture of 180, infoLeft
    // is 224 and the width is 500 - 224 - 22 = 254.
    const float infoWidth = l.detail.x - infoLeft - pad;
    const auto infoLine = [&](float top, float height) {
        return Place::at(anchor::kTopLeft, {infoLeft, -top}, {infoWidth, height});
    };
    show.arrStars = addStarRow(b, d, infoLine(pictureTop, l.star), stars, l.star);
    // The row is found by its object name. If no child is called "Stars", this step is skipped and
    // the row keeps the full info width given above.
    if (Transform* row = d.transform().find("Stars")) {
        // Left-aligned under the name like the texts below it.
        const float width = static_cast<float>(stars) * (l.star + l.starGap) - l.starGap;
        // The row is narrowed to exactly its stars: 5 stars of 30 with gaps of 6 take 5 * 36 - 6 =
        // 174.
        Place::at(anchor::kTopLeft, {infoLeft, -pictureTop}, {width, l.star}).applyTo(*row->gameObject().getComponent<RectTransform>());
    }
    TextStyle info = resized(b.theme.text.label, 30.0f);
    info.align = TextAlign::Left;
    show.txtLevel = &fittedText(b, d, "txtLevel", infoLine(pictureTop + l.star + 8.0f, 40.0f), info);
    show.txtBaseDamage = &fittedText(b, d, "txtBaseDamage", infoLine(pictureTop + l.star + 52.0f, 40.0f), info);
    TextStyle step = info;
    step.color = l.barFill;
    step.align = TextAlign::Right;
    // Shares its line with the base damage: that text is aligned left and this one right, within
    // the same rectangle.
    show.txtDamagePerLevel = &fittedText(b, d, "txtDamagePerLevel", infoLine(pictureTop + l.star + 52.0f, 40.0f), step);

    // The fragments towards the next star, and the evolve button beside them.
    const float evolveTop = pictureTop + l.picture + 20.0f;
    GameObject& evolve =
        createWidget(d, "imgEvolve", Place::at(anchor::kTopLeft, {pad, -evolveTop}, {l.detail.x - 2.0f * pad, l.button.y}));
    const float evolveButton = l.button.x * 0.75f;
    // The bar gets what the button and a gap of 14 leave over. With a panel of 500 and a button
    // width of 160, the evolve button is 120 and the bar 500 - 44 - 120 - 14 = 322.
    const float barWidth = l.detail.x - 2.0f * pad - evolveButton - 14.0f;
    Image& barBack = b.kit.plate(evolve, "Bar", Place::at(anchor::kLeft, {0.0f, 0.0f}, {barWidth, l.barHeight}),
                                 l.barBack, l.barHeight * 0.5f);
    // Inset by 3 on each side, so its radius is half of the height less 6: a bar of 30 gives 12,
    // which keeps the ends round.
    Image& fill = b.kit.plate(barBack.gameObject(), "Fill", Place::fill(3.0f), l.barFill, (l.barHeight - 6.0f) * 0.5f);
    fill.setFilled(true);
    fill.setFillMethod(FillMethod::Horizontal);
    show.imgFilterEvole = &fill;
    b.kit.picture(barBack.gameObject(), "imgPart", Place::at(anchor::kLeft, {4.0f, 0.0f}, {l.barHeight, l.barHeight}),
                  iconPicture("part-basicbow"));
    show.txtEvolve = &fittedText(b, barBack.gameObject(), "txtEvolve", Place::fill(2.0f), resized(b.theme.text.label, 24.0f));
    // The three button handlers copy this reference and test it before each call, so a click does
    // nothing once the panel is gone.
    Ref<shell::ShowWeapon> self = &show;
    b.kit.button(evolve, "btnEvolve", Place::at(anchor::kRight, {0.0f, 0.0f}, {evolveButton, l.button.y}), "Evolve",
                 b.theme.buttons.claim, [self] {
                     if (shell::ShowWeapon* s = self.get()) s->UpdateWeapon();
                 });
    show.imgEvolve = &evolve;

    // Level up (its price in its currency) and equip, along the bottom.
    const float buttonsY = pad;
    Button& levelUp = b.kit.button(d, "btnLevelUp", Place::at(anchor::kBottomLeft, {pad, buttonsY}, l.button),
                                   "LEVEL UP", b.theme.buttons.go, [self] {
                                       if (shell::ShowWeapon* s = self.get()) s->UpdateLevelWeapon();
                                   });
    const float priceIcon = l.button.y * 0.55f;
    show.imgPriceLevelUp = &b.kit.picture(levelUp.gameObject(), "imgPrice",
                                          Place::at(anchor::kLeft, {10.0f, 0.0f}, {priceIcon, priceIcon}), coinPicture());
    // The button's own caption doubles as the price text. It is moved clear of the icon: a button
    // 60 high has an icon of 33, so the text starts at 47.
    if (Label* caption = levelUp.gameObject().getComponentInChildren<Label>(true)) {
        Place::stretch(priceIcon + 14.0f, 0.0f, 8.0f, 0.0f).applyTo(*caption->gameObject().getComponent<RectTransform>());
        caption->setShrinkToFit(14.0f);
        // Taken from the caption as the theme coloured it, so the normal colour can be put back
        // after priceShort was shown.
        show.priceFine = caption->color();
        show.priceShort = l.shortPriceColour;
        show.txtPriceLevelUp = caption;
    }
    Button& equip = b.kit.button(d, "btnEquip", Place::at(anchor::kBottomRight, {-pad, buttonsY}, l.button), "Equip",
                                 b.theme.buttons.claim, [self] {
                                     if (shell::ShowWeapon* s = self.get()) s->EquipWeapon();
                                 });
    show.btnLevelUp = &levelUp;
    show.btnEquip = &equip;
    show.txtEquip = equip.gameObject().getComponentInChildren<Label>(true);

    out.show = &show;
    out.list = &parent;
    return out;
}

}  // namespace content
