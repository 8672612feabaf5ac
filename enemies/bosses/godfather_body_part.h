#pragma once
// The animation driver of one animated part of either GodFather form: maps the controller's
// state name to the part's animation on track 0 and never restarts the one already playing.

#include "combat/state_animation_driver.h"
#include "enemies/bosses/godfather_states.h"

#include <string>
#include <string_view>

namespace enemies {

class GodFatherBodyPart : public combat::StateAnimationDriver {
public:
    // Animation names per state (figure data; by default named after the state).
    std::string attack{godfather_states::Attack};
    std::string die{godfather_states::Die};
    std::string dizzy{godfather_states::Dizzy};
    std::string dizzyRun{godfather_states::DizzyRun};
    std::string growl{godfather_states::Growl};
    std::string idle{godfather_states::Idle};
    std::string intro{godfather_states::Intro};
    std::string jump{godfather_states::Jump};
    std::string jumDownToIntro{godfather_states::JumpDownToIntro};
    std::string skillAttack{godfather_states::SkillAttack};
    std::string skillPrepare{godfather_states::SkillPrepare};
    std::string skillPrepareIdle{godfather_states::SkillPrepareIdle};
    std::string walk{godfather_states::Walk};

    Choice choose(std::string_view state) const;

    // One of the thirteen states; any other name idles.
    void SetCharacterState(std::string_view state);
};

}  // namespace enemies
