/*
 * Dresses the bow through wear; without a figure the two reset steps are skipped.
 */
#include "economy/wardrobe/weapon_part_ui.h"

#include "platform/anim/skeleton_animation.h"

namespace economy {

void WeaponPartUI::SetWeaponSkill(int idSkill) {
    platform::SkeletonAnimation* figure = wear(idSkill);
    if (!figure) return;
    figure->initialize();
    figure->setSlotsToSetupPose();
}

}  // namespace economy
