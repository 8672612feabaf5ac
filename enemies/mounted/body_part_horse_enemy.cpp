/*
 * Translates a state name into animation, loop flag and speed, then hands the three to the base
 * driver.
 */
#include "enemies/mounted/body_part_horse_enemy.h"

namespace enemies {

BodyPartHorseEnemy::Choice BodyPartHorseEnemy::choose(std::string_view state) const {
    if (state == horse_states::Run) return {Run, true, 1.0f};
    if (state == horse_states::Attack) return {Attack, false, 1.0f};
    // Plays once at double speed, so a one-second stagger animation takes half a second.
    if (state == horse_states::KnockBack) return {knockBack, false, 2.0f};
    if (state == horse_states::Walk) return {Walk, true, 1.0f};
    if (state == horse_states::Die) return {Die, false, 1.0f};
    // Unknown names end here too, looping the idle animation.
    return {idle, true, 1.0f};
}

void BodyPartHorseEnemy::SetCharacterState(std::string_view state) {
    const Choice choice = choose(state);
    SetAnimation(choice.animation, choice.loop, choice.speed);
}

}  // namespace enemies
