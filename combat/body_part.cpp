#include "combat/body_part.h"

namespace combat {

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

}  // namespace combat
