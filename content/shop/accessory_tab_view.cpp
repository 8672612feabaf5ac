// The accessory tab: the boosters in the top row, the two special arrows and the two lots of
// bow fragments in the bottom one, and the count-down line with the refresh button.

#include "content/shop/accessories_box.h"
#include "content/shop/accessories_controller.h"
#include "content/shop/accessory_stock.h"
#include "content/shop/shop_views.h"
#include "content/ui/icons.h"
#include "economy/items_manager.h"
#include "platform/ui/widgets.h"

namespace content {

using namespace platform;
using namespace platform::ui;

namespace {

// Boxes per row; boxPlace centres the row on this number and addStock wraps at it.
constexpr int kColumns = 4;
constexpr int kOffersPerRoll = 2;

// Columns are centred around the middle of the tab: with four, column 0 sits 1.5 steps to the left
// and column 3 sits 1.5 to the right, a step being the box width plus the gap. Rows count
// downwards, hence the negated y.
Place boxPlace(const ShopLayout& l, int column, int row) {
    const float x = (static_cast<float>(column) - (kColumns - 1) * 0.5f) * (l.accessoryBox.x + l.accessoryGap);
    const float y = 4.0f + static_cast<float>(row) * (l.accessoryBox.y + l.accessoryGap);
    return Place::at(anchor::kTop, {x, -y}, l.accessoryBox);
}

// Builds one box and connects its widgets to a new AccessoriesBox. The texts start empty and are
// filled by the stock list's UpdateUI; until then count and price read as -1 and nothing can be
// bought.
AccessoriesBox& addOfferBox(const ShopBuild& b, GameObject& tab, const std::string& name, const Place& place) {
    const ShopLayout& l = b.l;
    Image& back = b.kit.plate(tab, name, place, l.boxColour, b.theme.cell.cornerRadius);
    GameObject& box = back.gameObject();
    auto& offer = box.addComponent<AccessoriesBox>();
    TextStyle title = resized(b.theme.text.label, 24.0f);
    Label& heading = b.kit.text(box, "txtTitle", Place::topBand(34.0f).moved({0.0f, -8.0f}), "", title);
    // Item names differ in length, so the heading may shrink from 24 down to 14 to stay on its
    // band.
    heading.setShrinkToFit(14.0f);
    offer.txtTitle = &heading;
    const float icon = l.accessoryIcon;
    Image& picture =
        b.kit.picture(box, "imgItem", Place::at(anchor::kTop, {0.0f, -46.0f}, {icon, icon}), VectorShape{});
    offer.imgItem = &picture;
    TextStyle count = resized(b.theme.text.label, 26.0f);
    count.align = TextAlign::Left;
    // The "x" and the count share one height beside the icon, the count 36 further right. For an
    // icon of 100 they are placed at 68 and 104, both 116 down.
    b.kit.text(box, "Times", Place::at(anchor::kTop, {icon * 0.5f + 18.0f, -(46.0f + icon - 30.0f)}, {22.0f, 30.0f}),
               "x", resized(b.theme.text.label, 22.0f));
    offer.txtCount = &b.kit.text(
        box, "txtCount",
        Place::at(anchor::kTop, {icon * 0.5f + 30.0f + 24.0f, -(46.0f + icon - 30.0f)}, {60.0f, 30.0f}), "", count);
    // The press goes through a handle, so it does nothing once the box cannot be reached.
    Ref<AccessoriesBox> self = &offer;
    const Place buy = Place::at(anchor::kBottom, {0.0f, 12.0f}, l.buyButton);
    Button& button = b.kit.button(box, "btnBuy", buy, " ", b.theme.buttons.claim, [self] {
        if (AccessoriesBox* c = self.get()) c->BuyItem();
    });
    const PriceTag price =
        addPriceTag(b.kit, button.gameObject(), Place::centered({l.buyButton.x * 0.56f, l.buyButton.y * 0.7f}),
                    VectorShape{}, "", b.theme.buttons.claim.caption);
    offer.txtPrice = price.amount;
    offer.imgTypePrice = price.icon;
    offer.btnBuy = &button;
    // The texts and the tick are children of this plate, so switching this one object shows or
    // hides the whole mark.
    Image& sold = b.kit.plate(box, "btnSoldOut", Place::fill(), l.soldOutColour, b.theme.cell.cornerRadius);
    b.kit.text(sold.gameObject(), "Mark", Place::centered({l.accessoryBox.x, 50.0f}, {0.0f, -l.accessoryBox.y * 0.2f}),
               "SOLD OUT", resized(b.theme.text.loseTitle, 36.0f));
    b.kit.picture(sold.gameObject(), "Tick", Place::centered({50.0f, 50.0f}, {0.0f, l.accessoryBox.y * 0.12f}),
                  tickPicture());
    // Must start hidden: AccessoriesBox reads this object's active state as "sold out", and
    // BuyItem would return at once.
    sold.gameObject().setActive(false);
    offer.btnSoldOut = &sold.gameObject();
    offer.notifFailed = shopNotice(b);
    offer.notifSuccessed = confirmPanel(b);
    return offer;
}

// Adds a stock list and its boxes, continuing the grid from firstColumn and wrapping at the row's
// end. Starting in column 3 of row 1, the first box stays there and the second goes to column 0 of
// row 2.
template <class Stock>
Stock& addStock(const ShopBuild& b, GameObject& tab, const char* name, int boxes, int firstColumn, int row) {
    GameObject& list = createWidget(tab, name, Place::fill());
    auto& stock = list.addComponent<Stock>();
    for (int i = 0; i < boxes; ++i) {
        const int column = (firstColumn + i) % kColumns;
        const int atRow = row + (firstColumn + i) / kColumns;
        // The order in the vector matters: ParentBooster gives box i the catalogue entry i.
        stock.arrAcessoriesBoxs.push_back(
            &addOfferBox(b, list, "accessoriesBox" + std::to_string(i), boxPlace(b.l, column, atRow)));
    }
    return stock;
}

}  // namespace

GameObject& buildAccessoryTab(const ShopBuild& b, GameObject& card) {
    const ShopLayout& l = b.l;
    GameObject& tab = createWidget(card, "accessoriesUI", Place::stretch(0.0f, 0.0f, 0.0f, b.l.bodyTop));
    auto& shop = tab.addComponent<AccessoriesController>();
    const economy::ItemsManager* items = economy::ItemsManager::Instance();
    // One box per catalogue booster. Without an items manager a full row is still built, but its
    // boxes stay empty because ParentBooster::UpdateUI returns early.
    const int boosters = items ? static_cast<int>(items->arrBoosters.size()) : kColumns;
    auto& boosterList = addStock<ParentBooster>(b, tab, "pnlBooster", boosters, 0, 0);
    // The arrows follow directly after the boosters, and the fragments after the arrows. With 4
    // boosters the arrows take columns 0 and 1 of row 1 and the fragments columns 2 and 3. With 5
    // the second fragment box wraps to row 2.
    const int after = boosters;
    auto& arrows = addStock<ParentArrows>(b, tab, "pnlArrow", kOffersPerRoll, after % kColumns, after / kColumns);
    // The 2 stands for the arrow boxes just placed and must follow kOffersPerRoll, or the lists
    // would overlap or leave a gap.
    auto& parts = addStock<ParentWeaponPart>(b, tab, "pnlWeaponPart", kOffersPerRoll, (after + 2) % kColumns,
                                             (after + 2) / kColumns);
    // These have to be in place before the controller's start draws the first lots, which would
    // otherwise use the defaults of ParentWeaponPart.
    parts.smallLot = b.s.smallLot;
    parts.largeLot = b.s.largeLot;
    parts.smallLotChance = b.s.smallLotChance;
    shop.pnlBooster = &boosterList.gameObject();
    shop.pnlArrow = &arrows.gameObject();
    shop.pnlWeaponPart = &parts.gameObject();
    shop.parentBooster = &boosterList;
    shop.parentArrows = &arrows;
    shop.parentWeaponPart = &parts;
    // The fee charged and the price on the refresh button below come from the same setting; keep
    // them together so the button shows what is taken.
    shop.gemToRefeshShop = b.s.gemToRefeshShop;
    // Serves both the refresh question, where the last text is the fee, and the notice of too few
    // gems, where it is "OK".
    shop.notifFailed = shopPriceNotice(b);

    const float lineY = 6.0f;
    TextStyle line = b.theme.text.hint;
    line.align = TextAlign::Left;
    // What is left of the card after a margin of 36 on both sides, the button and a gap of 20: a
    // card of 900 with a button of 200 leaves 608.
    const float lineWidth = l.card.x - 72.0f - l.refreshButton.x - 20.0f;
    shop.txtTimeReset = &b.kit.text(
        tab, "txtTimeReset",
        Place::at(anchor::kBottomLeft, {36.0f, lineY}, {lineWidth, l.resetLine}).withPivot({0.0f, 0.0f}), "", line);
    Ref<AccessoriesController> self = &shop;
    Button& refresh = b.kit.button(
        tab, "btnRefresh",
        Place::at(anchor::kBottomRight, {-36.0f, lineY + (l.resetLine - l.refreshButton.y) * 0.5f}, l.refreshButton),
        " ", b.theme.buttons.go, [self] {
            if (AccessoriesController* c = self.get()) c->RefeshShop();
        });
    const TextStyle& caption = b.theme.buttons.go.caption;
    // The caption leaves the right 40% of the button to the price, which spans from 36% to 2% off
    // the right edge. On a button of 200 that is 80 kept free, with the price between 72 and 4.
    b.kit.text(refresh.gameObject(), "Caption", Place::stretch(10.0f, 0.0f, l.refreshButton.x * 0.4f, 0.0f), "Refresh",
               resized(caption, l.refreshButton.y * 0.45f));
    addPriceTag(b.kit, refresh.gameObject(),
                Place::at(anchor::kRight, {-l.refreshButton.x * 0.36f, 0.0f},
                          {l.refreshButton.x * 0.34f, l.refreshButton.y * 0.6f})
                    .withPivot({0.0f, 0.5f}),
                gemPicture(), std::to_string(b.s.gemToRefeshShop), resized(caption, l.refreshButton.y * 0.45f));
    return tab;
}

}  // namespace content
