/*
 * Sells one shop offer, using the box's own labels as the record of quantity and price. BuyItem
 * checks the purse and fills the confirmation panel, whose buy press leads to ConfirmBuyItem,
 * which checks again, hands out the goods and takes the payment. The active state of the sold-out
 * mark is the record of a finished sale: SetPurchasedItem switches it on, ResetAccessories
 * switches it off, and soldOut reads it.
 */
#include "content/shop/accessories_box.h"

#include "content/shop/notif_successed.h"
#include "content/ui/icons.h"
#include "economy/currency.h"
#include "economy/items_manager.h"
#include "persistence/save_transaction.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "progress/goal_lists.h"

#include <charconv>

namespace content {

namespace {

constexpr int kGemPrice = static_cast<int>(economy::TypePrice::gem);

// A whole decimal number, or -1 for a text that is none.
int numberIn(const platform::ui::Label* label) {
    if (label == nullptr) return -1;
    const std::string& text = label->text();
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return -1;
    return value;
}

}  // namespace

// Writing the labels also sets what the box sells, since shownCount and shownPrice parse these
// same texts. Keep them plain digits: a separator or a unit would make them read as -1.
void AccessoriesBox::UpdateUI(const std::string& title, const std::string& ImgItem, int count, int price,
                              const std::string& typePriceIcon) {
    if (txtTitle) txtTitle->setText(title);
    if (imgItem) imgItem->setShape(iconPicture(ImgItem));
    if (txtCount) txtCount->setText(std::to_string(count));
    if (txtPrice) txtPrice->setText(std::to_string(price));
    if (imgTypePrice) imgTypePrice->setShape(iconPicture(typePriceIcon));
}

const economy::Accessories* AccessoriesBox::entry() const {
    const economy::ItemsManager* items = economy::ItemsManager::Instance();
    // The negative id is refused before the cast below, which would turn it into a huge index.
    if (items == nullptr || idAccessories < 0) return nullptr;
    // IsArrow is tested before IsWeaponPart, and a box with neither flag is a booster;
    // ConfirmBuyItem branches in the same order.
    const auto& list = IsArrow ? items->arrArrows : IsWeaponPart ? items->arrWeaponParts : items->arrBoosters;
    const auto at = static_cast<std::size_t>(idAccessories);
    return at < list.size() ? &list[at] : nullptr;
}

int AccessoriesBox::shownCount() const { return numberIn(txtCount.get()); }

int AccessoriesBox::shownPrice() const { return numberIn(txtPrice.get()); }

int AccessoriesBox::balance() const {
    const economy::Currency* purse = economy::Currency::Instance();
    if (purse == nullptr) return 0;
    // Every price type other than gem is paid in gold, here and when the payment is taken.
    return typePrice == kGemPrice ? purse->GetGem() : purse->GetGold();
}

void AccessoriesBox::CheckMoneys() {
    const int price = shownPrice();
    // The test for price >= 0 matters: an unreadable price is -1, which any balance would cover.
    IsEnoughtMoney = price >= 0 && balance() >= price;
}

// A box without a mark never counts as sold out.
bool AccessoriesBox::soldOut() const {
    const platform::GameObject* mark = btnSoldOut.get();
    return mark != nullptr && mark->activeSelf();
}

void AccessoriesBox::BuyItem() {
    if (soldOut()) return;
    CheckMoneys();
    const economy::Accessories* item = entry();
    if (!IsEnoughtMoney || item == nullptr) {
        if (notifFailed) notifFailed("NOTICE", typePrice == kGemPrice ? "Not enought gem" : "Not enought gold", "OK");
        return;
    }
    if (!notifSuccessed) return;
    const economy::ItemsManager* items = economy::ItemsManager::Instance();
    // The panel only gets copies of the texts; the sale itself reads the box's labels again in
    // ConfirmBuyItem.
    NotifSuccessed& confirm = notifSuccessed();
    confirm.UpdateUI("CONFIRM", item->icon, txtCount ? txtCount->text() : std::string(), item->name, item->descriptions,
                     txtPrice ? txtPrice->text() : std::string(),
                     items ? items->arrTypePrice[static_cast<std::size_t>(item->typePrice)] : std::string());
    platform::Ref<AccessoriesBox> self = this;
    // The panel keeps a handle rather than a plain pointer, and the press does nothing if the
    // handle no longer leads to a box.
    confirm.onBuy = [self] {
        if (AccessoriesBox* box = self.get()) box->ConfirmBuyItem();
    };
}

void AccessoriesBox::ConfirmBuyItem() {
    economy::Currency* purse = economy::Currency::Instance();
    const int count = shownCount();
    const int price = shownPrice();
    // The purse may have changed since the panel opened (or the box sold out meanwhile).
    CheckMoneys();
    // The null purse needs its own test, because balance counts it as 0 and a price of 0 would
    // pass CheckMoneys. IsEnoughtMoney also ensures the price is not -1, which would add money
    // below instead of taking it.
    if (purse == nullptr || soldOut() || count < 0 || !IsEnoughtMoney) {
        ExitNotifSuccessed();
        // A box that is already sold out closes the panel without a notice, since money is not the
        // reason.
        if (notifFailed && !soldOut()) {
            notifFailed("NOTICE", typePrice == kGemPrice ? "Not enought gem" : "Not enought gold", "OK");
        }
        return;
    }
    {
        // The inner braces end the transaction before the panel closes and the notice opens.
        // Goals, goods and payment must stay inside them to be saved together.
        persistence::SaveTransaction oneCommit;
        if (progress::GoalLists* goals = progress::GoalLists::published()) {
            goals->eachQuestGoal([](progress::QuestGoal& goal) { goal.BuyItem(); });
            goals->SaveQuestData();
        }
        if (IsArrow) {
            purse->SetCountArrow(idAccessories, count);
        } else if (IsWeaponPart) {
            purse->SetCountFragByTypeAccessories(idAccessories, count);
        } else {
            purse->SetCountBooster(idAccessories, count);
        }
        if (typePrice == kGemPrice) {
            purse->AddGem(-price);
        } else {
            purse->AddGold(-price);
        }
    }
    ExitNotifSuccessed();
    if (notifFailed) {
        notifFailed("SUCCESSED",
                    "purchased " + std::to_string(count) + " " + (txtTitle ? txtTitle->text() : std::string()), "OK");
    }
    // From here on soldOut is true, so another press on buy or confirm ends early.
    SetPurchasedItem();
}

void AccessoriesBox::SetPurchasedItem() {
    if (platform::ui::Button* buy = btnBuy.get()) {
        buy->setInteractable(false);
        buy->gameObject().setActive(false);
    }
    if (platform::GameObject* mark = btnSoldOut.get()) mark->setActive(true);
}

void AccessoriesBox::ResetAccessories() {
    if (platform::ui::Button* buy = btnBuy.get()) {
        buy->setInteractable(true);
        buy->gameObject().setActive(true);
    }
    if (platform::GameObject* mark = btnSoldOut.get()) mark->setActive(false);
}

void AccessoriesBox::ExitNotifSuccessed() {
    if (NotifSuccessed* open = NotifSuccessed::Instance()) open->ExitNotifSuccessed();
}

}  // namespace content
