#pragma once
// The animation driver of one animated part of the archer (campaign, infinity and
// the menu figures): maps the archer's state name to the part's animation on
// track 0 and never restarts the animation already playing.

#include "combat/state_animation_driver.h"

#include <string>
#include <string_view>

namespace combat {

class BodyPart : public StateAnimationDriver {
public:
    // Animation names per state (figure data; by default named after the state).
    std::string idle = "Idle";
    std::string run = "Run";
    std::string shootIdle = "ShootIdle";
    std::string shootShoot = "ShootShoot";
    std::string die = "Die";
    std::string win = "Win";
    std::string reborn = "Reborn";

    Choice choose(std::string_view state) const;

    // "Run", "ShootIdle", "ShootShoot", "Die", "Win", "Reborn"; any other name idles.
    void SetCharacterState(std::string_view state);
};

}  // namespace combat
