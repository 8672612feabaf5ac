#include "content/shop/shop_ui.h"

#include "platform/core/game_object.h"
#include "platform/ui/button.h"

namespace content {

// A tab chosen before the screen first runs (a shortcut into the accessory tab) stays.
void ShopUI::start() {
    if (!tabChosen_) ShowTreansure();
}

void ShopUI::ShowTreansure() { show(true); }

void ShopUI::ShowAccessories() { show(false); }

void ShopUI::show(bool chests) {
    tabChosen_ = true;
    if (platform::ui::Button* tab = btnTreansure.get()) tab->setInteractable(!chests);
    if (platform::ui::Button* tab = btnAccessories.get()) tab->setInteractable(chests);
    if (platform::GameObject* panel = treansureUI.get()) panel->setActive(chests);
    if (platform::GameObject* panel = accessoriesUI.get()) panel->setActive(!chests);
}

}  // namespace content
