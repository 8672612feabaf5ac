#include "campaign/hunt_space.h"

#include "campaign/cplayer_controller.h"
#include "platform/core/camera.h"
#include "platform/core/engine.h"

namespace campaign {

void HuntSpace::start() { playerController = CPlayerController::Instance(); }

bool HuntSpace::archerCanAim() const {
    const CPlayerController* player = playerController.get();
    return player && !player->IsMoving && !player->IsDie;
}

// Only the release of a press that began an aim asks for a shot, wherever it ends (also
// over the controls). A press that began on a control, or a second report of the same
// release, would otherwise shoot from a press point of long ago.
bool HuntSpace::aimHeld() const { return playerController && playerController->IsMouseDown; }

void HuntSpace::pressAt(platform::Vec2 screen) {
    CPlayerController* player = playerController.get();
    player->IsMouseDown = true;
    const platform::Camera* camera = engine().mainCamera();
    player->mousePosDown = camera ? camera->screenToWorld(screen) : platform::Vec3(screen, 0.0f);
}

void HuntSpace::release() {
    CPlayerController* player = playerController.get();
    player->IsMouseDown = false;
    player->IsMouseLeave = true;
}

void HuntSpace::update() {
    const platform::Input& input = engine().input();
    if (input.touchCount() <= 0) return;
    const platform::Touch& touch = input.touch(0);
    const bool overUi = input.isPointerOverUi(touch.fingerId);
    if (touch.phase == platform::TouchPhase::Began) {
        if (overUi) return;
        if (archerCanAim()) pressAt(touch.position);
    } else if (touch.phase == platform::TouchPhase::Ended) {
        if (aimHeld() && archerCanAim()) release();
    }
}

void HuntSpace::onPointerDown() {
    const platform::Input& input = engine().input();
    if (input.isPointerOverUi() || !archerCanAim()) return;
    pressAt(input.mousePosition());
}

void HuntSpace::onPointerUp() {
    if (aimHeld() && archerCanAim()) release();
}

}  // namespace campaign
