/*
 * Picks a random starting velocity for a pop-up and advances its position, speed and scale by one
 * frame.
 */
#include "combat/popup_motion.h"

#include "platform/core/transform.h"

namespace combat {

platform::Vec3 PopupDrift::randomMoveVector(platform::Random& cosmetic) const {
    // With the default ranges c is -3 to 2 and d is -1 to 3; c = 2 gives 0.3 * 2 * 30 = 18 units
    // per second sideways.
    const int c = cosmetic.range(driftXMin, driftXMax);
    const int d = cosmetic.range(driftYMin, driftYMax);
    return platform::Vec3{driftStep * static_cast<float>(c), driftStep * static_cast<float>(d), 0.0f} * driftSpeed;
}

void movePopup(platform::Transform& transform, platform::Vec3& moveVector, float disappearTimer, float dt) {
    transform.setPosition(transform.position() + moveVector * dt);
    moveVector = moveVector - moveVector * (8.0f * dt);
    const float grow = disappearTimer > 0.5f ? dt : -dt;
    transform.setLocalScale(transform.localScale() + platform::Vec3{grow, grow, grow});
}

}  // namespace combat
