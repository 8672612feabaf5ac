/*
 * Runs the accessory tab's refreshes, both the timed one and the one paid in gems. Both go through
 * UpdateUI, which has the stock lists draw new offers and then reopens the boxes. The countdown
 * value belongs to the game manager; this code reads it and sets it back to full after a timed
 * refresh.
 */
#include "content/shop/accessories_controller.h"

#include "content/shop/accessories_box.h"
#include "content/shop/accessory_stock.h"
#include "economy/currency.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/text_format.h"
#include "shell/game_manager.h"
#include "shell/notif_faled.h"

namespace content {

// The boosters are left out because ParentBooster fills its boxes in its own start.
void AccessoriesController::start() {
    if (ParentArrows* arrows = parentArrows.get()) arrows->UpdateUI();
    if (ParentWeaponPart* parts = parentWeaponPart.get()) parts->UpdateUI();
}

void AccessoriesController::update() {
    shell::GameManager* gm = gameManager.get();
    if (gm == nullptr) return;
    // Tested before the line is written, so the text shows the restarted time and not zero.
    if (gm->timeResetAccessoryShop <= 0.0f) {
        UpdateUI();
        gm->timeResetAccessoryShop = gm->timeResetAccessoryShopSet;
    }
    if (platform::ui::Label* line = txtTimeReset.get()) {
        line->setText("Accessories Shop is going to reset in " +
                      platform::ui::formatCountdown(gm->timeResetAccessoryShop));
    }
}

void AccessoriesController::UpdateUI() {
    if (ParentArrows* arrows = parentArrows.get()) arrows->UpdateUI();
    if (ParentWeaponPart* parts = parentWeaponPart.get()) parts->UpdateUI();
    // The boosters are in this list too: their offers stay, but sold ones can be bought again.
    for (AccessoryStock* list :
         std::initializer_list<AccessoryStock*>{parentBooster.get(), parentArrows.get(), parentWeaponPart.get()}) {
        if (list == nullptr) continue;
        for (const platform::Ref<AccessoriesBox>& box : list->arrAcessoriesBoxs) {
            if (AccessoriesBox* b = box.get()) b->ResetAccessories();
        }
    }
}

void AccessoriesController::RefeshShop() {
    if (!notifFailed) return;
    shell::NotifFaled* ask = notifFailed("REFRESH SHOP", "Do you want to spend gem to refresh the assessory Shop?",
                                         std::to_string(gemToRefeshShop));
    platform::ui::Button* confirm = ask ? ask->btnNotif.get() : nullptr;
    if (confirm == nullptr) return;
    // Without this, handlers could pile up on a reused button, and one press after two openings
    // would charge a fee of 2 twice. It also drops whatever else the button did, so
    // ConfirmRefreshShop closes the notice itself.
    confirm->onClick().clear();
    platform::Ref<AccessoriesController> self = this;
    confirm->onClick().add([self] {
        if (AccessoriesController* shop = self.get()) shop->ConfirmRefreshShop();
    });
}

void AccessoriesController::ConfirmRefreshShop() {
    economy::Currency* purse = economy::Currency::Instance();
    // The gems are checked here, at the press, and not when the question opens.
    if (purse == nullptr || purse->GetGem() < gemToRefeshShop) {
        IsEnoughtMoneys = false;
        // Close the question before opening the next notice; the other way round, ExitNotif could
        // close the new one.
        ExitNotif();
        if (notifFailed) notifFailed("NOTICE", "Not enought gem", "OK");
        return;
    }
    IsEnoughtMoneys = true;
    UpdateUI();
    purse->AddGem(-gemToRefeshShop);
    ExitNotif();
}

void AccessoriesController::ExitNotif() {
    if (shell::NotifFaled* open = shell::NotifFaled::Instance()) open->ExitNotif();
}

}  // namespace content
