#include "combat/camera_drop.h"

#include "platform/core/engine.h"

namespace combat {

void CameraDrop::fixedUpdate() {
    const float dt = engine().time().deltaTime;
    if (IsTimeDrop) {
        const float T = timeDropCameraSet;
        timeDropCamera -= dt;
        const float t = timeDropCamera;
        const bool down = t > 0.75f * T || (t > 0.25f * T && t <= 0.5f * T);
        const float step = down ? -offsetY : offsetY;
        transform().translate({0.0f, step, 0.0f});
        shakeOffset_ += step;
        if (timeDropCamera <= 0.0f) {
            IsTimeDrop = false;
            timeDropCamera = timeDropCameraSet;
            // The four quarters need not have the same number of steps (the step time rarely
            // divides the shake evenly); whatever is left over is taken back here.
            transform().translate({0.0f, -shakeOffset_, 0.0f});
            shakeOffset_ = 0.0f;
        }
    }
    if (IsTimeDropMove) {
        transform().translate({0.0f, -offsetYMove, 0.0f});
        timeDropCameraMove -= dt;
        if (timeDropCameraMove < 0.0f) {
            IsTimeDropMove = false;
            timeDropCameraMove = timeDropCameraMoveSet;
        }
    }
}

}  // namespace combat
