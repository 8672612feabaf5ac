/*
 * Builds the bow list and refreshes its boxes from the catalogue, the purse and the panel's
 * selection. Start makes the boxes before the first refresh, and UpdateUI rewrites them from
 * current data, so it can be called again whenever that data changes. Box i stands for catalogue
 * entry i, with no offset.
 */
#include "shell/bows/parent_weapon.h"

#include "economy/currency.h"
#include "economy/items_manager.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/bows/bow_rules.h"
#include "shell/bows/show_weapon.h"
#include "shell/bows/weapon_box.h"

namespace shell {

void ParentWeapon::start() {
    makeBoxes();
    UpdateUI();
}

void ParentWeapon::makeBoxes() {
    economy::ItemsManager* items = itemsManager.get();
    platform::GameObject* list = content ? content.get() : &gameObject();
    // Without the catalogue or the template no boxes are made, and boxes that already exist are
    // kept rather than duplicated.
    if (!items || !WeaponBox || !arrWeaponBoxs.empty()) return;
    for (std::size_t i = 0; i < items->arrWeapons.size(); ++i) {
        shell::WeaponBox& box = WeaponBox(*list, i);
        box.showWeapon = showWeapon.get();
        box.parentWeapon = this;
        arrWeaponBoxs.emplace_back(&box);
    }
}

void ParentWeapon::UpdateUI() {
    economy::ItemsManager* items = itemsManager.get();
    economy::Currency* purse = currency.get();
    if (!items || !purse) return;
    const ShowWeapon* panel = showWeapon.get();
    // Both sizes bound the loop, so a catalogue that is shorter than the box list is not read past
    // its end.
    for (std::size_t i = 0; i < arrWeaponBoxs.size() && i < items->arrWeapons.size(); ++i) {
        shell::WeaponBox* box = arrWeaponBoxs[i].get();
        if (!box) continue;
        const economy::Weapons& bow = items->arrWeapons[i];
        box->idBow = static_cast<int>(i);
        if (platform::ui::Image* icon = box->imgBow.get(); icon && iconOf) icon->setShape(iconOf(bow.icon));
        const bool owned = bow.WasOwned;
        if (platform::GameObject* lock = box->imgLock.get()) lock->setActive(!owned);
        // A bow that is not owned shows the lock and no badge, even when the purse would cover its
        // next level.
        if (platform::GameObject* badge = box->imgUpLevel.get()) badge->setActive(owned && canLevelUp(*purse, bow));
        if (platform::GameObject* mark = box->imgEquiped.get()) mark->setActive(bow.WasEquiped);
        if (platform::GameObject* chosen = box->imgChosen.get())
            chosen->setActive(panel && panel->IdWeapon == static_cast<int>(i));
        if (platform::ui::Label* level = box->txtLevel.get()) level->setText("Lv." + std::to_string(bow.level));
        for (std::size_t s = 0; s < box->arrStars.size(); ++s) {
            // With 3 stars, images 0 to 2 are lit and the rest are dark.
            if (platform::ui::Image* star = box->arrStars[s].get())
                star->setColor(static_cast<int>(s) < bow.stars ? starLit : starDark);
        }
    }
}

}  // namespace shell
