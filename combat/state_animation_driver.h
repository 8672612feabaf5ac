#pragma once
// What the archer's and the enemies' animation drivers share: the part's figure, the name of
// the animation last started, and starting an animation only when it is not the one
// already playing (a running animation is never restarted).

#include "platform/anim/skeleton_animation.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"

#include <string>

namespace combat {

class StateAnimationDriver : public platform::Component {
public:
    // The part's figure; the object's own SkeletonAnimation unless set.
    platform::SkeletonAnimation* skeletonAnimation = nullptr;
    // Name of the animation last started.
    std::string currentAnimation;

    // What a state plays: which animation, looping or not, at what speed.
    struct Choice {
        const std::string& animation;
        bool loop;
        float speed;
    };

    void awake() override {
        if (!skeletonAnimation) skeletonAnimation = gameObject().getComponent<platform::SkeletonAnimation>();
    }

    // Starts the animation with the loop flag and speed unless it is the one already started.
    void SetAnimation(const std::string& animation, bool loop, float speed) {
        if (animation == currentAnimation) return;
        if (!skeletonAnimation) skeletonAnimation = gameObject().getComponent<platform::SkeletonAnimation>();
        if (!skeletonAnimation) return;
        platform::TrackEntry* entry = skeletonAnimation->setAnimation(animation, loop);
        // An animation the figure lacks is logged by the figure and leaves it as it was.
        if (!entry) return;
        entry->setTimeScale(speed);
        currentAnimation = animation;
    }

protected:
    StateAnimationDriver() : Component(platform::Tick::None) {}
};

}  // namespace combat
