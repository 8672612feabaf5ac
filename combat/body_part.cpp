/*
 * Turns a state name into an animation, a loop flag and a speed, then passes all three to
 * SetAnimation.
 */
#include "combat/body_part.h"

#include "combat/animation_states.h"

namespace combat {

BodyPart::Choice BodyPart::choose(std::string_view state) const {
    // Run, Win and the idle fallback loop; the two shooting states, Die and Reborn play once.
    if (state == archer_states::Run) return {run, true, 2.0f};
    if (state == archer_states::ShootIdle) return {shootIdle, false, 3.0f};
    if (state == archer_states::ShootShoot) return {shootShoot, false, 1.0f};
    if (state == archer_states::Die) return {die, false, 1.0f};
    if (state == archer_states::Win) return {win, true, 1.0f};
    if (state == archer_states::Reborn) return {reborn, false, 1.0f};
    return {idle, true, 1.0f};
}

void BodyPart::SetCharacterState(std::string_view state) {
    const Choice choice = choose(state);
    SetAnimation(choice.animation, choice.loop, choice.speed);
}

}  // namespace combat
