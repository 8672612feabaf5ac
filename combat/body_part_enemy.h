#pragma once
// The animation driver of one animated part of a foot or ranged enemy: maps the
// controller's state name to the part's animation on track 0 and never restarts
// the animation already playing.

#include "combat/animation_states.h"
#include "combat/state_animation_driver.h"

#include <string>
#include <string_view>

namespace combat {

class BodyPartEnemy : public StateAnimationDriver {
public:
    // Animation names per state (figure data; by default named after the state).
    std::string idle{enemy_states::Idle};
    std::string run{enemy_states::Run};
    std::string knockBack{enemy_states::KnockBack};
    std::string Attack{enemy_states::Attack};
    std::string dieBody{enemy_states::DieBody};
    std::string dieHead{enemy_states::DieHead};
    std::string dieLower{enemy_states::DieLower};

    Choice choose(std::string_view state) const;

    // "Run", "Attack", "KnockBack", "DieBody", "DieHead", "DieLower"; any other name idles.
    void SetCharacterState(std::string_view state);
};

}  // namespace combat
