/*
 * Looks up the part's animation, loop flag and speed for a state and plays them through the
 * inherited SetAnimation. Idle, attack and knock-back each have a bow and a sword entry, so the
 * weapon shown depends on the name the controller sends.
 */
#include "enemies/bosses/secret_mask_body_part.h"

namespace enemies {

std::optional<SecretMaskBossBodyPart::Choice> SecretMaskBossBodyPart::choose(std::string_view state) const {
    using namespace secret_mask_states;
    if (state == IdleBow) return Choice{idleBow, true, 1.0f};
    if (state == IdleSword) return Choice{idleSword, true, 1.0f};
    if (state == AttackBow) return Choice{attackBow, false, 1.0f};
    if (state == AttackSword) return Choice{attackSword, false, 1.0f};
    if (state == Die) return Choice{die, false, 1.0f};
    if (state == DropBowDrawSword) return Choice{dropBowDrawSword, false, 1.0f};
    if (state == Intro) return Choice{intro, false, 1.0f};
    if (state == Jump) return Choice{jump, true, 2.0f};
    if (state == KnockBackBow) return Choice{knockbackBow, false, 1.0f};
    if (state == KnockBackSword) return Choice{knockbackSword, false, 1.0f};
    if (state == Run) return Choice{run, true, 2.0f};
    if (state == RunToIntro) return Choice{runtoIntro, true, 1.0f};
    // Unlike the GodFather's parts there is no idle fallback: the empty result makes
    // SetCharacterState skip SetAnimation.
    return std::nullopt;
}

void SecretMaskBossBodyPart::SetCharacterState(std::string_view state) {
    if (const std::optional<Choice> choice = choose(state)) SetAnimation(choice->animation, choice->loop, choice->speed);
}

}  // namespace enemies
