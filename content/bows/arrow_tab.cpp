// The arrow tab: the special arrows on the left, the chosen one's panel on the right, where a
// quantity of it is bought for gold.

#include "content/bows/bow_panel_parts.h"
#include "content/ui/icons.h"
#include "economy/items_manager.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/bows/arrow_box.h"
#include "shell/bows/parent_arrow.h"
#include "shell/bows/show_arrow.h"

#include <memory>

namespace content {

using namespace platform;
using namespace platform::ui;

namespace {

// Makes one box of the list: a button carrying the ArrowBox component, with its chosen mark,
// picture and count as children. ParentArrow calls it through the arrowBox function set in
// buildArrowTab.
shell::ArrowBox& makeArrowBox(const BowBuild& b, GameObject& list, std::size_t index) {
    Engine::ConstructionScope scope(list.engine());
    const BowScreenLayout& l = b.l;
    // Boxes fill the rows from left to right, and y is negative because rows go down from the top
    // left. With 3 columns, a width of 150 and a gap of 10, each box is 150 by 180, and index 4
    // falls in column 1, row 1, at {160, -190}. boxColumns is a divisor here, so it must not be
    // zero.
    const int column = static_cast<int>(index) % l.boxColumns;
    const int row = static_cast<int>(index) / l.boxColumns;
    const Vec2 size{l.box.x, l.box.x + 30.0f};
    const Vec2 at{static_cast<float>(column) * (size.x + l.boxGap), -static_cast<float>(row) * (size.y + l.boxGap)};
    // The button wants its action before the ArrowBox exists, since the box is a component of the
    // button's own object. The action therefore holds a shared, still empty reference, which is
    // filled once the box has been added.
    auto boxRef = std::make_shared<Ref<shell::ArrowBox>>();
    ButtonLook look = b.theme.buttons.neutral;
    look.face = l.boxColour;
    look.cornerRadius = b.theme.cell.cornerRadius;
    Button& button = b.kit.button(list, "Arrow" + std::to_string(index), Place::at(anchor::kTopLeft, at, size), "", look,
                                  [boxRef] {
                                      if (shell::ArrowBox* box = boxRef->get()) box->WatchArrow();
                                  });
    GameObject& object = button.gameObject();
    auto& box = object.addComponent<shell::ArrowBox>();
    *boxRef = &box;
    box.imgChosen = &b.kit.plate(object, "imgChosen", Place::bottomBand(8.0f, 6.0f), l.chosenColour, 4.0f).gameObject();
    box.imgArrow = &b.kit.picture(object, "imgArrow", Place::at(anchor::kTop, {0.0f, -10.0f}, {l.boxIcon, l.boxIcon}),
                                  iconPicture(""));
    box.txtCount = &fittedText(b, object, "txtCount", Place::bottomBand(34.0f, 16.0f), resized(b.theme.text.label, 26.0f));
    return box;
}

}  // namespace

// Builds the list on the left and the detail panel on the right, then links ParentArrow and
// ShowArrow to each other. The returned pointers let buildBowPanel hand both to WeaponsUI.
ArrowTab buildArrowTab(const BowBuild& b, GameObject& card) {
    const BowScreenLayout& l = b.l;
    ArrowTab out;
    GameObject& tab = createWidget(card, "arrowUI", Place::stretch(l.inset, l.inset, l.inset, l.bodyTop));
    out.tab = &tab;

    // The last column has no gap after it: 3 columns of 150 with gaps of 10 give 3 * 160 - 10 =
    // 470.
    const float listWidth = static_cast<float>(l.boxColumns) * (l.box.x + l.boxGap) - l.boxGap;
    GameObject& list = createWidget(tab, "List", Place::at(anchor::kTopLeft, {0.0f, 0.0f}, {listWidth, l.detail.y}));
    auto& parent = tab.addComponent<shell::ParentArrow>();
    parent.content = &list;
    parent.iconOf = bowScreenIcon;
    // Boxes can be made after this builder has returned, when the references inside `b` may no
    // longer hold. The function keeps the shared look instead and makes a fresh kit from it for
    // each call. The notice is left empty, as makeArrowBox does not use it.
    std::shared_ptr<const BowScreenLook> kept = b.kept;
    parent.arrowBox = [kept](GameObject& into, std::size_t index) -> shell::ArrowBox& {
        const UiKit kit(kept->theme);
        return makeArrowBox(BowBuild{kit, kept->theme, kept->layout, kept, {}}, into, index);
    };

    Image& back = b.kit.plate(tab, "Detail", Place::at(anchor::kTopRight, {0.0f, 0.0f}, l.detail), l.detailColour,
                              b.theme.cell.cornerRadius);
    GameObject& d = back.gameObject();
    auto& show = d.addComponent<shell::ShowArrow>();
    show.parentArrow = &parent;
    parent.showArrow = &show;
    show.notifFailed = b.notice;
    show.iconOf = bowScreenIcon;
    // The quantity's step, start and limits and the price per arrow come from the layout, so they
    // are changed there and not in this code.
    show.countPerClick = l.arrows.countPerClick;
    show.count = l.arrows.startCount;
    show.fewest = l.arrows.fewest;
    show.most = l.arrows.most;
    show.goldPerArrow = l.arrows.goldPerArrow;

    const float pad = 22.0f;
    show.txtName = &fittedText(b, d, "txtName", Place::topBand(54.0f, 14.0f), resized(b.theme.text.title, 40.0f));
    const float pictureTop = 76.0f;
    const float picture = l.picture * 0.8f;
    show.imgArrow = &b.kit.picture(d, "imgArrow", Place::at(anchor::kTopLeft, {pad, -pictureTop}, {picture, picture}),
                                   iconPicture(""));
    TextStyle about = resized(b.theme.text.hint, 26.0f);
    about.align = TextAlign::Left;
    about.verticalAlign = TextVerticalAlign::Top;
    about.outlineWidth = 0.0f;  // a wrapped outline would be laid out apart from its text
    // The text takes the width left beside the picture, less three pads: left edge, middle and
    // right edge. In a panel 600 wide with a picture of 160, it starts at 204 and is 600 - 160 -
    // 66 = 374 wide, ending 22 short of the right edge.
    Label& description = b.kit.text(d, "txtDescription",
                                    Place::at(anchor::kTopLeft, {pad * 2.0f + picture, -pictureTop},
                                              {l.detail.x - picture - pad * 3.0f, picture}),
                                    "", about);
    description.setWrap(true);
    show.txtDescription = &description;

    // The quantity between its less and more buttons, and the price under it.
    const float stepper = l.button.y;
    // Heights are added upwards from the panel's bottom, starting with the pad and the buy button.
    // With a button height of 80 this is 22 + 80 + 24 + 40 + 50 = 216, while the price row below
    // sits at 22 + 80 + 14 = 116. The minus button, the count and the plus button share this
    // height, so they stay in one line.
    const float countY = pad + l.button.y + 24.0f + stepper * 0.5f + 50.0f;
    // The buttons' actions hold this reference rather than a plain pointer, so a press after the
    // panel is gone finds null and does nothing.
    Ref<shell::ShowArrow> self = &show;
    show.btnLess = &b.kit.button(d, "btnLess", Place::at(anchor::kBottom, {-130.0f, countY}, {stepper, stepper}), "-",
                                 b.theme.buttons.neutral, [self] {
                                     if (shell::ShowArrow* s = self.get()) s->LessCount();
                                 });
    show.btnMore = &b.kit.button(d, "btnMore", Place::at(anchor::kBottom, {130.0f, countY}, {stepper, stepper}), "+",
                                 b.theme.buttons.neutral, [self] {
                                     if (shell::ShowArrow* s = self.get()) s->MoreCount();
                                 });
    show.txtCount = &fittedText(b, d, "txtCount", Place::at(anchor::kBottom, {0.0f, countY}, {180.0f, stepper}),
                                resized(b.theme.text.title, 44.0f));
    const float priceY = pad + l.button.y + 14.0f;
    const float coin = 34.0f;
    b.kit.picture(d, "imgPrice", Place::at(anchor::kBottom, {-50.0f, priceY}, {coin, coin}), coinPicture());
    TextStyle price = resized(b.theme.text.label, 32.0f);
    price.align = TextAlign::Left;
    show.txtPrice = &fittedText(b, d, "txtPrice", Place::at(anchor::kBottom, {40.0f, priceY}, {140.0f, coin}), price);
    // The panel receives both price colours here: the label's own from its style, and the layout's
    // for a price that is short. A change to the style's colour has to come before this line to
    // reach priceFine.
    show.priceFine = price.color;
    show.priceShort = l.shortPriceColour;
    b.kit.button(d, "btnBuy", Place::at(anchor::kBottom, {0.0f, pad}, l.button), "Buy", b.theme.buttons.go, [self] {
        if (shell::ShowArrow* s = self.get()) s->BuyArrow();
    });

    out.show = &show;
    out.list = &parent;
    return out;
}

}  // namespace content
