/*
 * Builds the wardrobe screen and connects it to the economy classes that run it. buildOutfitPanel
 * loads the layout, puts OutfitUI on the screen, and has addTab make one panel for heads and one
 * for clothes. Each panel gets an OutfitList whose `outfitBox` callback calls makeBox for a row,
 * and each row carries a further callback that builds the item pop-up. These callbacks run after
 * the builder has returned, so they own or share a KeptLook, and button actions reach their
 * components through handles checked for null.
 */
#include "content/outfit/outfit_panel.h"

#include "content/goal_screens/goal_panel_parts.h"
#include "content/outfit/outfit_layout.h"
#include "content/outfit/outfit_notif.h"
#include "content/outfit/outfit_pictures.h"
#include "content/outfit/screen_archer_figure.h"
#include "content/ui/icons.h"
#include "economy/outfit/outfit_box.h"
#include "economy/outfit/outfit_list.h"
#include "economy/outfit/outfit_ui.h"
#include "platform/storage/asset_folder.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/widgets.h"

#include <memory>
#include <string>

namespace content {

using namespace platform;
using namespace platform::ui;

namespace {

// Used both for the bar itself and in makeBox's row width, so the two stay in step.
constexpr float kScrollbarWidth = 12.0f;

// Holds the theme and layout by value, so callbacks that keep one do not depend on the caller's
// kit.
struct KeptLook {
    Theme theme;
    OutfitLayout layout;
};

TextStyle leftAligned(TextStyle style) {
    style.align = TextAlign::Left;
    return style;
}

// One box of a list: the item's picture (pressed to try it on), its name, and the buy button
// showing the price, or the wear / take-off button.
economy::OutfitBox& makeBox(const KeptLook& kept, GameObject& parent, std::size_t index, bool heads) {
    Engine::ConstructionScope scope(parent.engine());
    const UiKit kit(kept.theme);
    const Theme& theme = kept.theme;
    const OutfitLayout& l = kept.layout;
    const std::string name = (heads ? "Head" : "Clothes") + std::to_string(index);

    // The 14 is the list's gap of 6 to the bar plus the rows' padding of 4 on each side. The panel
    // and the figure column take three insets, and the fourth is left as slack. A card 1100 wide
    // with insets of 20 and a preview of 300 gives rows of 694.
    const float width = l.card.x - 4.0f * l.inset - l.previewWidth - kScrollbarWidth - 14.0f;
    Image& back = kit.plate(parent, name, Place::centered({width, l.rowHeight}), l.rowColours.front(),
                            theme.cell.cornerRadius);
    GameObject& row = back.gameObject();
    auto& box = row.addComponent<economy::OutfitBox>();
    box.imgBG = &back;
    box.arrSpriteBG = l.rowColours;
    box.arrSpriteBGItem = l.itemColours;
    // The button actions below outlive this function, so they hold a handle and do nothing if the
    // box is gone.
    Ref<economy::OutfitBox> self = &box;

    // Centres the item cell in the row's height and reuses the same gap at the left: a row of 100
    // with a cell of 80 gives 10.
    const float inset = (l.rowHeight - l.itemCell) * 0.5f;
    Button& item = kit.button(row, "btnItem", Place::at(anchor::kLeft, {inset, 0.0f}, {l.itemCell, l.itemCell}), "",
                              theme.buttons.neutral, [self, heads] {
                                  economy::OutfitBox* b = self.get();
                                  if (!b) return;
                                  if (heads) b->PreviewHead();
                                  else b->PreviewBody();
                              });
    Image& itemBack = kit.plate(item.gameObject(), "imgBGItem", Place::fill(3.0f), l.itemColours.front(),
                                theme.cell.cornerRadius);
    box.imgBGItem = &itemBack;
    const VectorShape picture =
        heads ? headItemPicture(index, l.headColour) : clothesPicture(index, l.clothesColour);
    box.imgItem = &kit.picture(itemBack.gameObject(), "imgItem", Place::fill(l.itemCell * 0.12f), picture);

    // The name lies between the cell and the button. With a gap of 10, a cell of 80 and a button
    // 160 wide, it keeps 100 free at the left and 180 at the right.
    const float left = inset * 2.0f + l.itemCell;
    const float right = l.rowButton.x + inset * 2.0f;
    Label& title = kit.text(row, "txtName", Place::stretch(left, 0.0f, right, 0.0f), "", leftAligned(theme.text.label));
    title.setShrinkToFit(theme.text.label.size * 0.6f);
    box.txtName = &title;

    // The buy and equip buttons share this one place, which is why equip starts hidden.
    const Place buttonPlace = Place::at(anchor::kRight, {-inset, 0.0f}, l.rowButton);
    Button& buy = kit.button(row, "btnBuy", buttonPlace, "", theme.buttons.claim, [self, heads] {
        economy::OutfitBox* b = self.get();
        if (!b) return;
        if (heads) b->ShowNotifHeadUI();
        else b->ShowNotifClothedUI();
    });
    box.btnBuy = &buy;
    box.imgTypeSprice = &kit.picture(buy.gameObject(), "imgTypeSprice",
                                     Place::at(anchor::kLeft, {l.rowButton.y * 0.3f, 0.0f}, {l.priceIcon, l.priceIcon}),
                                     coinPicture());
    box.txtPrice = &kit.text(buy.gameObject(), "txtPrice",
                             Place::stretch(l.priceIcon + l.rowButton.y * 0.3f, 0.0f, 8.0f, 0.0f), "",
                             theme.buttons.claim.caption);
    // Gives the box both price colours, the caption's usual one and the one for a price the purse
    // cannot pay.
    box.priceColour = theme.buttons.claim.caption.color;
    box.priceShortColour = l.shortPrice;
    Button& equip = kit.button(row, "btnEquip", buttonPlace, "Equip", theme.buttons.go, [self, heads] {
        economy::OutfitBox* b = self.get();
        if (!b) return;
        if (heads) b->EquipHeads();
        else b->EquipClothes();
    });
    box.btnEquip = &equip;
    // The kit makes the caption label along with the button, so it is looked up among the children
    // for the box to hold.
    box.txtEquip = equip.gameObject().getComponentInChildren<Label>(true);
    equip.gameObject().setActive(false);

    // `kept` is only a reference here, while the pop-up is built on a later press, so the callback
    // owns its own copy.
    auto keptLook = std::make_shared<KeptLook>(kept);
    box.notifUI = [keptLook](GameObject& canvas) -> shell::NotifUI& {
        const UiKit notifKit(keptLook->theme);
        return buildOutfitNotif(notifKit, keptLook->layout, canvas);
    };
    return box;
}

// Pointers to widgets addTab has made, passed back for OutfitUI's fields; the widgets belong to
// the scene. `secondBonus` stays null for the heads tab.
struct TabParts {
    GameObject* panel = nullptr;
    GameObject* figure = nullptr;
    Label* title = nullptr;
    Label* firstBonus = nullptr;
    Label* secondBonus = nullptr;  // the clothes tab's second line
};

// A tab's panel: the try-on column at the left, the list that scrolls up and down at the right.
TabParts addTab(const UiKit& kit, const std::shared_ptr<const KeptLook>& kept, GameObject& card, bool heads) {
    const Theme& theme = kit.theme();
    const OutfitLayout& l = kept->layout;
    TabParts t;
    GameObject& panel = createWidget(card, heads ? "HeadUI" : "ClothesUI", Place::stretch(l.inset, l.inset, l.inset, l.bodyTop));
    t.panel = &panel;

    Image& column = kit.plate(panel, "Preview", Place::leftBand(l.previewWidth), l.previewColour, theme.cell.cornerRadius);
    GameObject& preview = column.gameObject();
    t.title = &kit.text(preview, heads ? "txtHeadTitle" : "txtOutfitTitle",
                        Place::topBand(l.titleHeight, 8.0f), heads ? "Head items" : "Clothes", theme.text.label);
    t.title->setShrinkToFit(theme.text.label.size * 0.6f);
    const int bonusLines = heads ? 1 : 2;
    const float bonusBand = l.bonusHeight * static_cast<float>(bonusLines) + 8.0f;
    t.firstBonus = &kit.text(preview, heads ? "txtBlockhitHead" : "txtHealoutfit",
                             Place::bottomBand(l.bonusHeight, bonusBand - l.bonusHeight), heads ? "Block 0 Hits" : "0 HP",
                             theme.text.hint);
    if (!heads) {
        t.secondBonus =
            &kit.text(preview, "txtBlockhitOutfit", Place::bottomBand(l.bonusHeight, 8.0f), "Block 0 Hits", theme.text.hint);
    }
    // The figure takes the height between title and bonus lines, 4 clear of each. The title band
    // starts 8 down, hence titleHeight + 12 at the top.
    economy::PlayerUIController& figure = addScreenArcherFigure(
        preview, heads ? "playerPreviewHead" : "playerPreviewOutfit",
        Place::stretch(l.inset * 0.5f, bonusBand + 4.0f, l.inset * 0.5f, l.titleHeight + 12.0f));
    t.figure = &figure.gameObject();

    GameObject& listArea =
        createWidget(panel, "ListArea", Place::stretch(l.previewWidth + l.inset, 0.0f, 0.0f, 0.0f));
    ScrollView& view = createScrollView(listArea, "List", Place::stretch(0.0f, 0.0f, kScrollbarWidth + 6.0f, 0.0f), false,
                                        true, Color::clear());
    view.setMovementType(MovementType::Clamped);
    LayoutGroup& rows = view.content()->gameObject().addComponent<LayoutGroup>(LayoutAxis::Vertical);
    rows.setPadding(Padding::all(4.0f));
    rows.setSpacing({0.0f, l.rowGap});
    // Rows are added later through `outfitBox`, so the content's size has to follow them for the
    // list to scroll over them all.
    rows.setFitContent(true);
    Scrollbar& bar = createScrollbar(listArea, "Bar", Place::rightBand(kScrollbarWidth), SlideDirection::BottomToTop);
    view.setVerticalScrollbar(&bar);

    // Both list kinds are filled in through their common base; only the component's type differs
    // between the tabs.
    economy::OutfitList* list = nullptr;
    if (heads) list = &panel.addComponent<economy::ParentHeads>();
    else list = &panel.addComponent<economy::ParentClothes>();
    list->content = &view.content()->gameObject();
    list->iconPrices = {coinPicture(), gemPicture()};
    // Sharing `kept` by value keeps the look and layout alive as long as the list holds this
    // callback.
    list->outfitBox = [kept, heads](GameObject& parent, std::size_t index) -> economy::OutfitBox& {
        return makeBox(*kept, parent, index, heads);
    };
    return t;
}

Button& addTabButton(const UiKit& kit, const OutfitLayout& l, GameObject& card, const char* name, int column,
                     const char* caption, std::function<void()> action) {
    // Centres two tabs around the card's middle: with tabs 200 wide and a gap of 20, column 0 sits
    // at -110 and column 1 at 110. Another column would need a different offset.
    const float x = (static_cast<float>(column) - 0.5f) * (l.tab.x + l.tabGap);
    Button& tab = kit.button(card, name, Place::at(anchor::kTop, {x, -l.tabsTop}, l.tab), caption,
                             kit.theme().buttons.claim, std::move(action));
    // The disabled state is the bright one here and the pressable state is dimmed, so a tab button
    // that is disabled stands out from the other.
    ColorBlock tint;
    tint.normal = Color{0.55f, 0.55f, 0.55f, 1.0f};
    tint.pressed = Color{0.45f, 0.45f, 0.45f, 1.0f};
    tint.disabled = Color::white();
    tab.setColors(tint);
    return tab;
}

}  // namespace

GameObject& buildOutfitPanel(Engine& engine, const UiKit& kit, GameObject& canvas, std::function<void()> onClose) {
    Engine::ConstructionScope scope(engine);
    const OutfitLayoutLoad layout = loadOutfitLayout(assetPath(kOutfitLayoutFile));
    // Without a layout there is nothing to place widgets by, so a screen showing the error takes
    // over. It receives `onClose`, so it can still be left.
    if (!layout.layout) return buildBrokenScreen(kit, canvas, "OutfitUI", layout.error, std::move(onClose));
    // The box template runs later (when the lists first start), after the caller's kit may be
    // gone, so it keeps its own copy of the look and the layout.
    auto kept = std::make_shared<const KeptLook>(KeptLook{kit.theme(), *layout.layout});
    const Theme& theme = kit.theme();
    // Refers into `kept`, which this function holds until it returns.
    const OutfitLayout& l = kept->layout;

    GameObject& card = kit.panel(canvas, "OutfitUI", l.card, "Wardrobe", theme.text.title);
    // OutfitUI goes on the card's parent, the same object that is returned to the menu.
    GameObject& screen = card.transform().parent()->gameObject();
    auto& ui = screen.addComponent<economy::OutfitUI>();
    Ref<economy::OutfitUI> uiRef = &ui;
    const PanelLook& p = theme.panel;
    // Centres the slot in the title band. With titleTop 20, titleHeight 60 and a slot 40 high it
    // starts 30 below the card's top; the "+" is centred the same way from its own size.
    const float headerY = -(p.titleTop + (p.titleHeight - l.headerSlot.y) * 0.5f);
    ui.headerMenu = &createWidget(card, "HeaderSlot", Place::at(anchor::kTopLeft, {l.inset, headerY}, l.headerSlot));
    const float goldY = -(p.titleTop + (p.titleHeight - l.goldButton) * 0.5f);
    ButtonLook plus = kit.roundLook(l.goldButton);
    plus.caption = resized(plus.caption, l.goldButton * 0.8f);
    kit.button(card, "btnGold",
               Place::at(anchor::kTopLeft, {l.inset + l.headerSlot.x + 8.0f, goldY}, {l.goldButton, l.goldButton}), "+",
               plus, [uiRef] {
                   if (economy::OutfitUI* o = uiRef.get()) o->GoToGold();
               });
    // `onClose` is moved away here and must not be used further down.
    addCloseButton(kit, card, screen, l.closeButton, std::move(onClose));

    ui.btnHead = &addTabButton(kit, l, card, "btnHead", 0, "Heads", [uiRef] {
        if (economy::OutfitUI* o = uiRef.get()) o->ShowHeadUI();
    });
    ui.btnClothes = &addTabButton(kit, l, card, "btnClothes", 1, "Clothes", [uiRef] {
        if (economy::OutfitUI* o = uiRef.get()) o->ShowClothesUI();
    });

    // Both tabs are built up front, so OutfitUI has every panel, figure and label it is given
    // below from the start.
    const TabParts heads = addTab(kit, kept, card, true);
    const TabParts clothes = addTab(kit, kept, card, false);
    ui.HeadUI = heads.panel;
    ui.ClothesUI = clothes.panel;
    ui.playerPreviewHead = heads.figure;
    ui.playerPreviewOutfit = clothes.figure;
    ui.txtHeadTitle = heads.title;
    // `firstBonus` means blocked hits on the heads tab but health on the clothes tab, where
    // blocked hits are the second line.
    ui.txtBlockhitHead = heads.firstBonus;
    ui.txtOutfitTitle = clothes.title;
    ui.txtHealoutfit = clothes.firstBonus;
    ui.txtBlockhitOutfit = clothes.secondBonus;
    return screen;
}

}  // namespace content
