#include "combat/body_part.h"

#include "platform/core/game_object.h"

namespace combat {

void BodyPart::awake() {
    if (!skeletonAnimation) skeletonAnimation = gameObject().getComponent<platform::SkeletonAnimation>();
}

BodyPart::Choice BodyPart::choose(std::string_view state) const {
    if (state == "Run") return {run, true, 2.0f};
    if (state == "ShootIdle") return {shootIdle, false, 3.0f};
    if (state == "ShootShoot") return {shootShoot, false, 1.0f};
    if (state == "Die") return {die, false, 1.0f};
    if (state == "Win") return {win, true, 1.0f};
    if (state == "Reborn") return {reborn, false, 1.0f};
    return {idle, true, 1.0f};
}

void BodyPart::SetCharacterState(std::string_view state) {
    const Choice choice = choose(state);
    SetAnimation(choice.animation, choice.loop, choice.speed);
}

void BodyPart::SetAnimation(const std::string& animation, bool loop, float speed) {
    if (animation == currentAnimation) return;
    if (!skeletonAnimation) skeletonAnimation = gameObject().getComponent<platform::SkeletonAnimation>();
    if (!skeletonAnimation) return;
    platform::TrackEntry* entry = skeletonAnimation->setAnimation(animation, loop);
    // An animation the figure lacks is logged by the figure and leaves it as it was.
    if (!entry) return;
    entry->setTimeScale(speed);
    currentAnimation = animation;
}

}  // namespace combat
