/*
 * Switches the bow screen between its two tabs and leads out to the shop. Opening a tab shows it
 * first and then redraws its panel and list, while UpdateUI redraws both tabs without switching.
 * The shop shortcuts depend on callbacks that must be set before start, since start decides once
 * whether their buttons show.
 */
#include "shell/bows/weapons_ui.h"

#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/panel_toggle.h"
#include "shell/bows/parent_arrow.h"
#include "shell/bows/parent_weapon.h"
#include "shell/bows/show_arrow.h"
#include "shell/bows/show_weapon.h"

namespace shell {

void WeaponsUI::start() {
    if (platform::GameObject* b = btnChest.get()) b->setActive(static_cast<bool>(openChestShop));
    if (platform::GameObject* b = btnGold.get()) b->setActive(static_cast<bool>(headerGoToGold));
    // Opens the bow tab by default, but keeps a tab that ShowBowUI or ShowArrowUI has already
    // opened.
    if (!tabChosen_) showTab(true);
}

void WeaponsUI::showTab(bool bows) {
    tabChosen_ = true;
    if (platform::GameObject* tab = BowUI.get()) tab->setActive(bows);
    if (platform::GameObject* tab = arrowUI.get()) tab->setActive(!bows);
    if (platform::ui::Button* b = btnBow.get()) b->setInteractable(!bows);
    if (platform::ui::Button* b = btnArrow.get()) b->setInteractable(bows);
}

void WeaponsUI::UpdateUI() {
    if (ShowWeapon* panel = showWeapon.get()) panel->UpdateUI();
    if (ParentWeapon* list = parentWeapon.get()) list->UpdateUI();
    if (ShowArrow* panel = showArrow.get()) panel->UpdateUI();
    if (ParentArrow* list = parentArrow.get()) list->UpdateUI();
}

void WeaponsUI::ShowBowUI() {
    showTab(true);
    if (ShowWeapon* panel = showWeapon.get()) panel->UpdateUI();
    if (ParentWeapon* list = parentWeapon.get()) list->UpdateUI();
}

void WeaponsUI::ShowArrowUI() {
    showTab(false);
    if (ShowArrow* panel = showArrow.get()) panel->UpdateUI();
    if (ParentArrow* list = parentArrow.get()) list->UpdateUI();
}

void WeaponsUI::leave() { platform::ui::PanelToggle::hide(gameObject()); }

// Hides this screen before opening the shop. With no callback it returns first, so the player is
// not left without a screen.
void WeaponsUI::GoToChest() {
    if (!openChestShop) return;
    leave();
    openChestShop();
}

void WeaponsUI::GoToGold() {
    if (!headerGoToGold) return;
    leave();
    headerGoToGold();
}

}  // namespace shell
