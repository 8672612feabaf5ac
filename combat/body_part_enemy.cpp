/*
 * Picks an enemy part's animation, loop flag and speed from the state name and passes them to
 * SetAnimation.
 */
#include "combat/body_part_enemy.h"

#include "combat/animation_states.h"

namespace combat {

BodyPartEnemy::Choice BodyPartEnemy::choose(std::string_view state) const {
    // Run and the idle fallback loop; Attack, KnockBack and the three deaths play once, KnockBack
    // at double speed.
    if (state == enemy_states::Run) return {run, true, 1.0f};
    if (state == enemy_states::Attack) return {Attack, false, 1.0f};
    if (state == enemy_states::KnockBack) return {knockBack, false, 2.0f};
    if (state == enemy_states::DieBody) return {dieBody, false, 1.0f};
    if (state == enemy_states::DieHead) return {dieHead, false, 1.0f};
    if (state == enemy_states::DieLower) return {dieLower, false, 1.0f};
    return {idle, true, 1.0f};
}

void BodyPartEnemy::SetCharacterState(std::string_view state) {
    const Choice choice = choose(state);
    SetAnimation(choice.animation, choice.loop, choice.speed);
}

}  // namespace combat
