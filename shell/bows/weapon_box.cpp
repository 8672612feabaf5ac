/*
 * Hands the pressed bow to the detail panel, redraws it, then redraws the list to match the
 * choice.
 */
#include "shell/bows/weapon_box.h"

#include "shell/bows/parent_weapon.h"
#include "shell/bows/show_weapon.h"

namespace shell {

void WeaponBox::WatchWeapon() {
    ShowWeapon* panel = showWeapon.get();
    if (!panel) return;
    panel->IdWeapon = idBow;
    panel->UpdateUI();
    if (ParentWeapon* list = parentWeapon.get()) list->UpdateUI();
}

}  // namespace shell
