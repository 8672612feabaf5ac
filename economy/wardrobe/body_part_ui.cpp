/*
 * Puts a clothes skin on and resets the figure's slots only when wear() returns a figure.
 */
#include "economy/wardrobe/body_part_ui.h"

#include "platform/anim/skeleton_animation.h"

namespace economy {

void BodyPartUI::SetBodySkill(int idSkill) {
    if (platform::SkeletonAnimation* figure = wear(idSkill)) figure->setSlotsToSetupPose();
}

}  // namespace economy
