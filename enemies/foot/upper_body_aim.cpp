#include "enemies/foot/upper_body_aim.h"

#include "platform/core/game_object.h"

#include <cmath>

namespace enemies {

float UpperBodyAim::tiltDegrees() const {
    const float z = transform().localEulerAngles().z;
    // Kept within one turn so a long fight does not wind the angle up.
    return std::remainder(z, 360.0f);
}

void UpperBodyAim::update() {
    platform::SkeletonAnimation* body = figure.get();
    if (!body) return;
    const float tilt = tiltDegrees();
    body->setBoneRotation(bone, mirrored ? -tilt : tilt, platform::BoneSpace::Figure);
}

}  // namespace enemies
