#pragma once
// The animation driver of one animated part of the Viking (BodyPartVikingBoss): maps his
// controller's state to the part's animation on track 0 and never restarts the one playing.

#include "combat/state_animation_driver.h"
#include "enemies/bosses/viking_states.h"

#include <string>
#include <string_view>

namespace enemies {

class BodyPartVikingBoss : public combat::StateAnimationDriver {
public:
    // Animation names per state (figure data; by default named after the state).
    std::string idle{viking_states::Idle};
    std::string idleNoShield{viking_states::IdleNoShield};
    std::string attackNoShield{viking_states::AttackNoShield};
    std::string attackShield{viking_states::AttackShield};
    std::string dieBody{viking_states::DieBody};
    std::string dieHead{viking_states::DieHead};
    std::string dieLower{viking_states::DieLower};
    std::string knockBack{viking_states::KnockBack};
    std::string moveNoShield{viking_states::MoveNoShield};
    std::string moveShield{viking_states::MoveShield};
    std::string shieldBroken{viking_states::ShieldBroken};
    std::string Smile{viking_states::Smile};
    std::string SmileRunTo{viking_states::SmileRunTo};
    // The skin worn once the shield is gone, so the animations that do not mention the shield
    // (the deaths) leave it off; empty: the figure keeps its skin.
    std::string shieldlessSkin;

    Choice choose(std::string_view state) const;
    // "Idle" and any name it does not know play the idle animation.
    void SetCharacterState(std::string_view state);
    // Wears the shieldless skin.
    void wearShieldlessSkin();
};

}  // namespace enemies
