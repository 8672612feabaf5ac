#pragma once
// The animation driver of one animated part of the archer (campaign, infinity and
// the menu figures): maps the archer's state name to the part's animation on
// track 0 and never restarts the animation already playing.

#include "combat/animation_states.h"
#include "combat/state_animation_driver.h"

#include <string>
#include <string_view>

namespace combat {

class BodyPart : public StateAnimationDriver {
public:
    // Animation names per state (figure data; by default named after the state).
    std::string idle{archer_states::Idle};
    std::string run{archer_states::Run};
    std::string shootIdle{archer_states::ShootIdle};
    std::string shootShoot{archer_states::ShootShoot};
    std::string die{archer_states::Die};
    std::string win{archer_states::Win};
    std::string reborn{archer_states::Reborn};

    Choice choose(std::string_view state) const;

    // "Run", "ShootIdle", "ShootShoot", "Die", "Win", "Reborn"; any other name idles.
    void SetCharacterState(std::string_view state);
};

}  // namespace combat
