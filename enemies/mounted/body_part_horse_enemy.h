#pragma once
// The animation driver of one animated part of a rider or his horse: maps the controller's
// state name to the part's animation on track 0 and never restarts the one already playing.

#include "combat/state_animation_driver.h"
#include "enemies/mounted/horse_states.h"

#include <string>
#include <string_view>

namespace enemies {

class BodyPartHorseEnemy : public combat::StateAnimationDriver {
public:
    // Animation names per state (figure data; by default named after the state).
    std::string idle{horse_states::Idle};
    std::string Walk{horse_states::Walk};
    std::string knockBack{horse_states::KnockBack};
    std::string Attack{horse_states::Attack};
    std::string Die{horse_states::Die};
    std::string Run{horse_states::Run};

    Choice choose(std::string_view state) const;

    // "Run", "Attack", "KnockBack", "Walk", "Die"; any other name idles.
    void SetCharacterState(std::string_view state);
};

}  // namespace enemies
