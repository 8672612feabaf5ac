#include "combat/body_part_enemy.h"

#include "platform/core/game_object.h"

namespace combat {

void BodyPartEnemy::awake() {
    if (!skeletonAnimation) skeletonAnimation = gameObject().getComponent<platform::SkeletonAnimation>();
}

BodyPartEnemy::Choice BodyPartEnemy::choose(std::string_view state) const {
    if (state == "Run") return {run, true, 1.0f};
    if (state == "Attack") return {Attack, false, 1.0f};
    if (state == "KnockBack") return {knockBack, false, 2.0f};
    if (state == "DieBody") return {dieBody, false, 1.0f};
    if (state == "DieHead") return {dieHead, false, 1.0f};
    if (state == "DieLower") return {dieLower, false, 1.0f};
    return {idle, true, 1.0f};
}

void BodyPartEnemy::SetCharacterState(std::string_view state) {
    const Choice choice = choose(state);
    SetAnimation(choice.animation, choice.loop, choice.speed);
}

void BodyPartEnemy::SetAnimation(const std::string& animation, bool loop, float speed) {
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
