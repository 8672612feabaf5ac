/*
 * Puts a head skin on and resets the figure's slots only when wear() returns a figure.
 */
#include "economy/wardrobe/head_part_ui.h"

#include "platform/anim/skeleton_animation.h"

namespace economy {

void HeadPartUI::SetHeadSkill(int idSkill) {
    if (platform::SkeletonAnimation* figure = wear(idSkill)) figure->setSlotsToSetupPose();
}

}  // namespace economy
