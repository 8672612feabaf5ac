#pragma once
// Carries the tilt of an enemy's upper-body part (the object the attack cycles turn) onto the
// figure's aim bone, so the drawn torso leans with it. The firing points ride on the same
// part, so what is drawn is what is shot.

#include "platform/anim/skeleton_animation.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

#include <string>

namespace enemies {

class UpperBodyAim : public platform::Component {
public:
    UpperBodyAim() : platform::Component(platform::Tick::Update) {}

    platform::Ref<platform::SkeletonAnimation> figure;
    std::string bone = "aim";
    // The figure is drawn mirrored (facing left), so a turn on screen is the other way round
    // in the figure's own space.
    bool mirrored = true;

    // The part's turn about the view axis, in degrees, counter-clockwise on screen.
    float tiltDegrees() const;
    void update() override;
};

}  // namespace enemies
