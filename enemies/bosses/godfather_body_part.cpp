/*
 * Turns a state name into an animation name, a loop flag and a speed, and hands the three to the
 * inherited SetAnimation. The names are read from the part's own fields, so two parts may play
 * different animations for one state.
 */
#include "enemies/bosses/godfather_body_part.h"

namespace enemies {

GodFatherBodyPart::Choice GodFatherBodyPart::choose(std::string_view state) const {
    namespace s = godfather_states;
    if (state == s::Attack) return {attack, false, 1.0f};
    if (state == s::Die) return {die, false, 1.0f};
    if (state == s::Dizzy) return {dizzy, false, 1.0f};
    if (state == s::DizzyRun) return {dizzyRun, true, 1.0f};
    if (state == s::Growl) return {growl, false, 1.0f};
    if (state == s::Intro) return {intro, false, 1.0f};
    if (state == s::Jump) return {jump, false, 1.0f};
    if (state == s::JumpDownToIntro) return {jumDownToIntro, true, 0.3f};
    if (state == s::SkillAttack) return {skillAttack, false, 1.0f};
    if (state == s::SkillPrepare) return {skillPrepare, false, 1.0f};
    if (state == s::SkillPrepareIdle) return {skillPrepareIdle, true, 1.0f};
    if (state == s::Walk) return {walk, true, 0.5f};
    // Idle has no test of its own: it shares this result with unknown names.
    return {idle, true, 1.0f};
}

void GodFatherBodyPart::SetCharacterState(std::string_view state) {
    const Choice choice = choose(state);
    SetAnimation(choice.animation, choice.loop, choice.speed);
}

}  // namespace enemies
