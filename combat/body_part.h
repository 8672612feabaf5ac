#pragma once
// The animation driver of one animated part of the archer (campaign, infinity and
// the menu figures): maps the archer's state name to the part's animation on
// track 0 and never restarts the animation already playing.

#include "platform/anim/skeleton_animation.h"
#include "platform/core/component.h"

#include <string>
#include <string_view>

namespace combat {

class BodyPart : public platform::Component {
public:
    BodyPart() : Component(platform::Tick::None) {}

    // The part's figure; the object's own SkeletonAnimation unless set.
    platform::SkeletonAnimation* skeletonAnimation = nullptr;
    // Animation names per state (figure data; by default named after the state).
    std::string idle = "Idle";
    std::string run = "Run";
    std::string shootIdle = "ShootIdle";
    std::string shootShoot = "ShootShoot";
    std::string die = "Die";
    std::string win = "Win";
    std::string reborn = "Reborn";
    // Name of the animation last started.
    std::string currentAnimation;

    void awake() override;

    // What a state plays: which animation, looping or not, at what speed.
    struct Choice {
        const std::string& animation;
        bool loop;
        float speed;
    };
    Choice choose(std::string_view state) const;

    // "Run", "ShootIdle", "ShootShoot", "Die", "Win", "Reborn"; any other name idles.
    void SetCharacterState(std::string_view state);
    // Starts the animation with the loop flag and speed unless it is the one already started.
    void SetAnimation(const std::string& animation, bool loop, float speed);
};

}  // namespace combat
