/*
 * Moves the camera part of the way to the archer's offset position each frame, keeping its own z.
 */
#include "combat/follow_player_infinity.h"

#include "combat/camera_drop.h"
#include "platform/core/engine.h"

namespace combat {

void FollowPlayerInfinity::start() { cameraDrop = gameObject().getComponent<CameraDrop>(); }

void FollowPlayerInfinity::update() {
    if (!player || (cameraDrop && cameraDrop->IsTimeDrop)) return;
    const platform::Vec3 own = transform().position();
    const platform::Vec3 archer = player->transform().position();
    const platform::Vec3 target{archer.x + offsetX, archer.y + offsetY, own.z};
    // Speed 5 over a 0.02 s frame covers a tenth of the gap; the clamp stops a long frame
    // overshooting.
    const float t = platform::clamp01(moveSpeed * engine().time().deltaTime);
    transform().setPosition(own + (target - own) * t);
}

}  // namespace combat
