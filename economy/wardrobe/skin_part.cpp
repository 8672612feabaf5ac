/*
 * Turns a skin number into a skin name and puts it on the figure. Dressing goes through wear: it
 * finds the figure, lets chooseSkin settle on a name, which may be the fallback, then sets that
 * skin for this part. Problems with a number are logged through reportOnce and do not stop the
 * dressing.
 */
#include "economy/wardrobe/skin_part.h"

#include "platform/anim/skeleton_animation.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

#include <algorithm>

namespace economy {

platform::SkeletonAnimation* SkinPart::figure() {
    if (!skeletonAnimation) skeletonAnimation = gameObject().getComponentInParent<platform::SkeletonAnimation>();
    return skeletonAnimation.get();
}

void SkinPart::reportOnce(std::int32_t idSkill, const std::string& problem) {
    // Keyed by number alone: once number 7 is logged for a missing row, a later, different problem
    // with 7 stays silent.
    if (std::find(reported_.begin(), reported_.end(), idSkill) != reported_.end()) return;
    reported_.push_back(idSkill);
    platform::Log::warning("wardrobe: " + kind_ + " skin number " + std::to_string(idSkill) + " " + problem +
                           "; wearing \"" + skins.fallback + "\"");
}

std::string SkinPart::chooseSkin(const platform::SkeletonAnimation& figure, std::int32_t idSkill) {
    const std::string* named = skins.find(idSkill);
    if (!named) {
        // 0 is "nothing worn": the fallback is the skin it means.
        if (idSkill != 0) reportOnce(idSkill, "has no row in the skin table");
        return skins.fallback;
    }
    if (!figure.data().findSkin(*named)) {
        reportOnce(idSkill, "names the skin \"" + *named + "\", which the figure \"" + figure.data().name + "\" lacks");
        return skins.fallback;
    }
    return *named;
}

platform::SkeletonAnimation* SkinPart::wear(std::int32_t idSkill) {
    platform::SkeletonAnimation* dressed = figure();
    if (!dressed) return nullptr;
    const std::string skin = chooseSkin(*dressed, idSkill);
    // A fallback the figure lacks is logged by the figure, which keeps what the part wore.
    if (dressed->setSkin(skin, skins.part)) wornSkin_ = skin;
    // Returned even when setSkin failed, so a non-null result means a figure was found, not that
    // the skin changed.
    return dressed;
}

}  // namespace economy
