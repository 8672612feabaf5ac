#pragma once
// The animation driver of one animated part of a foot or ranged enemy: maps the
// controller's state name to the part's animation on track 0 and never restarts
// the animation already playing.

#include "combat/state_animation_driver.h"

#include <string>
#include <string_view>

namespace combat {

class BodyPartEnemy : public StateAnimationDriver {
public:
    // Animation names per state (figure data; by default named after the state).
    std::string idle = "Idle";
    std::string run = "Run";
    std::string knockBack = "KnockBack";
    std::string Attack = "Attack";
    std::string dieBody = "DieBody";
    std::string dieHead = "DieHead";
    std::string dieLower = "DieLower";

    Choice choose(std::string_view state) const;

    // "Run", "Attack", "KnockBack", "DieBody", "DieHead", "DieLower"; any other name idles.
    void SetCharacterState(std::string_view state);
};

}  // namespace combat
