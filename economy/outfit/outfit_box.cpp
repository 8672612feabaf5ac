/*
 * Shows one wardrobe entry and turns its button presses into a purchase, a change of what is worn,
 * or a preview. The box keeps only an index and a slot, and item() looks the entry up again at
 * each use, so owned and worn state lives in ItemsManager's lists. Buying goes from showNotif()
 * through the pop-up's button to buy(), and wearing goes through equip(); both end by refreshing
 * the list. A buy or equip handler whose kind differs from the box's slot buys and wears nothing.
 */
#include "economy/outfit/outfit_box.h"

#include "economy/currency.h"
#include "economy/items_manager.h"
#include "economy/outfit/outfit_list.h"
#include "economy/outfit/outfit_texts.h"
#include "economy/outfit/outfit_ui.h"
#include "persistence/save_transaction.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/notif_ui.h"

#include <cstddef>

namespace economy {

namespace {

// Accepts null, so a widget the box was built without is skipped.
void show(platform::GameObject* object, bool on) {
    if (object) object->setActive(on);
}

template <class Widget>
platform::GameObject* objectOf(const platform::Ref<Widget>& widget) {
    Widget* w = widget.get();
    return w ? &w->gameObject() : nullptr;
}

}  // namespace

// Null without an items manager or when idOutfit is outside the slot's list: with 5 entries, ids 0
// to 4 resolve, while -1 and 5 give null. The pointer leads into the manager's vector, so callers
// fetch it again each time and do not keep it.
Outfit* OutfitBox::item() const {
    ItemsManager* items = itemsManager.get();
    if (!items || idOutfit < 0) return nullptr;
    std::vector<Outfit>& entries = slot == EquipmentSlot::Head ? items->arrHeads : items->arrClothes;
    return static_cast<std::size_t>(idOutfit) < entries.size() ? &entries[static_cast<std::size_t>(idOutfit)] : nullptr;
}

// Compares the full price, fraction included, while pricePaid() charges only the whole part: at
// 99.9 a balance of 99 is refused, and a balance of 100 is enough and pays 99. Without a purse
// nothing can be paid.
bool OutfitBox::canPay(const Outfit& entry) const {
    const Currency* purse = currency.get();
    if (!purse) return false;
    const int balance = entry.typePrice == TypePrice::gem ? purse->gem : purse->gold;
    return !(entry.price > static_cast<float>(balance));
}

void OutfitBox::start() {
    platform::Random& random = engine().cosmeticRandom();
    // An empty colour list leaves the image as it is; the check also keeps the index from being
    // taken into an empty vector.
    if (platform::ui::Image* back = imgBG.get(); back && !arrSpriteBG.empty())
        back->setColor(arrSpriteBG[static_cast<std::size_t>(random.range(0, static_cast<int>(arrSpriteBG.size())))]);
    if (platform::ui::Image* back = imgBGItem.get(); back && !arrSpriteBGItem.empty())
        back->setColor(
            arrSpriteBGItem[static_cast<std::size_t>(random.range(0, static_cast<int>(arrSpriteBGItem.size())))]);
}

void OutfitBox::UpdateUI(const Outfit& entry, const std::array<platform::VectorShape, 2>& iconPrices) {
    if (platform::ui::Label* name = txtName.get()) name->setText(entry.name);
    show(objectOf(btnBuy), !entry.WasOwned);
    show(objectOf(btnEquip), entry.WasOwned);
    // An owned entry returns before the price widgets, which keep their last contents.
    if (entry.WasOwned) {
        if (platform::ui::Label* caption = txtEquip.get()) caption->setText(entry.WasEquiped ? "UnEquip" : "Equip");
        return;
    }
    if (platform::ui::Label* price = txtPrice.get()) {
        price->setText(priceText(entry.price));
        price->setColor(canPay(entry) ? priceColour : priceShortColour);
    }
    if (platform::ui::Image* icon = imgTypeSprice.get())
        icon->setShape(iconPrices[entry.typePrice == TypePrice::gem ? 1 : 0]);
}

void OutfitBox::ShowNotifHeadUI() { showNotif(EquipmentSlot::Head); }
void OutfitBox::ShowNotifClothedUI() { showNotif(EquipmentSlot::Clothes); }

// Builds the pop-up and fills it for one of two cases, picked by canPay() at the moment of
// opening: a notice whose button only closes it, or a confirmation whose button calls buy(). A
// missing entry, a missing template or the wrong kind opens nothing.
void OutfitBox::showNotif(EquipmentSlot kind) {
    const Outfit* entry = item();
    OutfitUI* screen = outfitUI.get();
    if (!entry || !notifUI || kind != slot) return;
    // One pop-up at a time: a second press on buy while one is open does nothing.
    if (openNotif_) return;
    platform::GameObject* canvas = engine().find("GameUI");
    if (!canvas) canvas = &gameObject();
    shell::NotifUI* notif = nullptr;
    {
        platform::Engine::ConstructionScope scope(engine());
        notif = &notifUI(*canvas);
    }
    openNotif_ = notif;
    if (screen) {
        notif->playerPreviewHead = screen->playerPreviewHead;
        notif->playerPreviewOutfit = screen->playerPreviewOutfit;
        // Only the figure of this kind's tab is hidden. This class does not show it again; the
        // pop-up holds references to both figures.
        show((kind == EquipmentSlot::Head ? screen->playerPreviewHead : screen->playerPreviewOutfit).get(), false);
    }

    const bool gem = entry->typePrice == TypePrice::gem;
    const auto setText = [](const platform::Ref<platform::ui::Label>& label, const std::string& text) {
        if (platform::ui::Label* l = label.get()) l->setText(text);
    };
    platform::ui::Button* button = notif->btnBuy.get();
    // The pop-up's button already sounds its click; its action is added here.
    if (!canPay(*entry)) {
        setText(notif->txtTitle, "NOTICE");
        show(objectOf(notif->imgBGItem), false);
        show(objectOf(notif->txtName), false);
        setText(notif->txtDescriptions, gem ? "Not Enought gem" : "Not Enought gold");
        setText(notif->txtPrice, "OK");
        show(objectOf(notif->imgTypePrice), false);
        // The handler asks the Ref again when pressed, so a pop-up that is gone by then is
        // skipped.
        platform::Ref<shell::NotifUI> self = notif;
        if (button) button->onClick().add([self] {
            if (shell::NotifUI* n = self.get()) n->ExitNotifUI();
        });
        return;
    }
    setText(notif->txtTitle, "CONFIRM");
    show(objectOf(notif->imgBGItem), true);
    show(objectOf(notif->txtName), true);
    show(objectOf(notif->imgTypePrice), true);
    if (platform::ui::Image* picture = notif->imgItem.get(); picture && imgItem) {
        if (const auto& shape = imgItem->shape()) picture->setShape(*shape);
    }
    setText(notif->txtName, entry->name);
    setText(notif->txtDescriptions, kind == EquipmentSlot::Head ? headDescription(*entry) : clothesDescription(*entry));
    setText(notif->txtPrice, priceText(entry->price));
    if (platform::ui::Image* icon = notif->imgTypePrice.get(); icon && list)
        icon->setShape(list->iconPrices[gem ? 1 : 0]);
    // The handler carries a Ref instead of a bare pointer because the box may be destroyed before
    // the press. buy() then looks up the entry and checks the price afresh, since both may have
    // changed while the pop-up was open.
    platform::Ref<OutfitBox> self = this;
    if (button) button->onClick().add([self, kind] {
        if (OutfitBox* box = self.get()) box->buy(kind);
    });
}

void OutfitBox::BuyHead() { buy(EquipmentSlot::Head); }
void OutfitBox::BuyClothe() { buy(EquipmentSlot::Clothes); }

// WasOwned is set before anything is paid, so a second call finds it true and goes straight to the
// closing steps. Those run in every case, so the pop-up closes and the list refreshes even when
// nothing was bought.
void OutfitBox::buy(EquipmentSlot kind) {
    Outfit* entry = item();
    ItemsManager* items = itemsManager.get();
    Currency* purse = currency.get();
    if (entry && items && purse && kind == slot && !entry->WasOwned) {
        const bool gem = entry->typePrice == TypePrice::gem;
        if (!canPay(*entry)) {
            platform::Log::warning("wardrobe: \"" + entry->name + "\" costs more than the purse holds; nothing bought");
        } else {
            // Saving the item and charging the purse both come before commit(), which keeps them
            // in one save. Moving either past it would split the purchase.
            persistence::SaveTransaction oneCommit;
            entry->WasOwned = true;
            items->SaveItems();
            // The purse is charged by adding a negative amount: a price of 99.9 adds -99.
            const int paid = pricePaid(entry->price);
            if (gem) purse->AddGem(-paid);
            else purse->AddGold(-paid);
            oneCommit.commit();
        }
    }
    closeNotif();
    if (list) list->UpdateUI();
}

// Does nothing to the screen when no pop-up is open. Clearing the Ref lets showNotif() open
// another.
void OutfitBox::closeNotif() {
    if (shell::NotifUI* notif = openNotif_.get()) notif->ExitNotifUI();
    openNotif_ = {};
}

void OutfitBox::EquipHeads() { equip(EquipmentSlot::Head); }
void OutfitBox::EquipClothes() { equip(EquipmentSlot::Clothes); }

// One button serves both directions, and WasEquiped decides which. Ownership is checked here as
// well, although UpdateUI() hides the button for an entry not owned.
void OutfitBox::equip(EquipmentSlot kind) {
    Outfit* entry = item();
    ItemsManager* items = itemsManager.get();
    if (!entry || !items || kind != slot || !entry->WasOwned) return;
    if (entry->WasEquiped) items->Unequip(*entry);
    else items->Equip(*entry);
    // The whole list is refreshed because Equip() also takes off the item worn before, and that
    // item's box must change its caption back to "Equip".
    if (list) list->UpdateUI();
    if (OutfitUI* screen = outfitUI.get()) screen->redressFigures();
}

// Ownership is not checked, as trying on is open to every entry.
void OutfitBox::PreviewHead() {
    if (OutfitUI* screen = outfitUI.get()) screen->PreviewHead(idOutfit);
}

void OutfitBox::PreviewBody() {
    if (OutfitUI* screen = outfitUI.get()) screen->PreviewBody(idOutfit);
}

}  // namespace economy
