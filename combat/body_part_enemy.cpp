#include "combat/body_part_enemy.h"

namespace combat {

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

}  // namespace combat
