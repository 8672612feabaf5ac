/*
 * Turns the state name the Viking's controller hands over into one of this part's animations.
 * SetCharacterState asks choose for the animation, its loop flag and its speed, then passes all
 * three to the inherited SetAnimation. The skin change runs apart from this path and has no effect
 * on the choice.
 */
#include "enemies/bosses/viking_body_part.h"

namespace enemies {

BodyPartVikingBoss::Choice BodyPartVikingBoss::choose(std::string_view state) const {
    using namespace viking_states;
    if (state == IdleNoShield) return {idleNoShield, true, 1.0f};
    if (state == AttackNoShield) return {attackNoShield, false, 1.0f};
    if (state == AttackShield) return {attackShield, false, 1.0f};
    if (state == DieBody) return {dieBody, false, 1.0f};
    if (state == DieHead) return {dieHead, false, 1.0f};
    if (state == DieLower) return {dieLower, false, 1.0f};
    if (state == KnockBack) return {knockBack, false, 1.0f};
    if (state == MoveNoShield) return {moveNoShield, true, 1.0f};
    if (state == MoveShield) return {moveShield, true, 1.0f};
    if (state == ShieldBroken) return {shieldBroken, false, 1.0f};
    // The members Smile and SmileRunTo hide the state constants of the same name, so the constants
    // need their namespace here; unqualified, the state would be compared with the figure's
    // animation name.
    if (state == viking_states::Smile) return {Smile, false, 1.0f};
    if (state == viking_states::SmileRunTo) return {SmileRunTo, true, 1.0f};
    return {idle, true, 1.0f};
}

void BodyPartVikingBoss::SetCharacterState(std::string_view state) {
    const Choice choice = choose(state);
    SetAnimation(choice.animation, choice.loop, choice.speed);
}

void BodyPartVikingBoss::wearShieldlessSkin() {
    if (shieldlessSkin.empty()) return;
    // Looked up only while the reference is still empty.
    if (!skeletonAnimation) skeletonAnimation = gameObject().getComponent<platform::SkeletonAnimation>();
    if (skeletonAnimation) skeletonAnimation->setSkin(shieldlessSkin);
}

}  // namespace enemies
