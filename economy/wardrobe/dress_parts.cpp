/*
 * Passes the worn numbers to whichever of the three skin parts an object carries. The checks are
 * independent, so an object with several parts gets a skin on each of them, and empty references
 * are skipped.
 */
#include "economy/wardrobe/dress_parts.h"

#include "economy/wardrobe/body_part_ui.h"
#include "economy/wardrobe/head_part_ui.h"
#include "economy/wardrobe/weapon_part_ui.h"

namespace economy {

void dressBodyParts(const std::vector<platform::Ref<platform::GameObject>>& parts, const WornSkins& worn) {
    for (const auto& part : parts) {
        if (!part) continue;
        if (auto* body = part->getComponent<BodyPartUI>()) body->SetBodySkill(worn.body);
        if (auto* head = part->getComponent<HeadPartUI>()) head->SetHeadSkill(worn.head);
        if (auto* bow = part->getComponent<WeaponPartUI>()) bow->SetWeaponSkill(worn.weapon);
    }
}

}  // namespace economy
