/*
 * Polls the run's stop-point count each frame and turns it into single panel jumps: after a jump
 * wasSetBackground blocks another until the count leaves the multiple of 4. The panels take turns:
 * index 0 at 4, index 1 at 8, index 0 at 12.
 */
#include "infinity/run/back_ground_controller.h"

#include "infinity/run/scene_infinity_manager.h"

namespace infinity {

void BackGroundController::start() {
    IsEvenFirst = true;
    sceneIfManager = sceneInfinityManager::Instance();
}

void BackGroundController::update() {
    const sceneInfinityManager* run = sceneIfManager.get();
    if (!run) return;
    if (run->stopPointstt % 4 != 0) {
        wasSetBackground = false;
        IsTimeSetBackGround = false;
        return;
    }
    IsTimeSetBackGround = true;
    if (wasSetBackground) return;
    platform::GameObject* panel = arrBackground[IsEvenFirst ? 0 : 1].get();
    if (panel) {
        platform::Vec3 at = panel->transform().position();
        at.x += offsetX;
        panel->transform().setPosition(at);
    }
    IsEvenFirst = !IsEvenFirst;
    wasSetBackground = true;
}

}  // namespace infinity
