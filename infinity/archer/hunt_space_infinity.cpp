#include "infinity/archer/hunt_space_infinity.h"

#include "infinity/archer/player_infinity_controller.h"
#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace infinity {

void HuntSpaceInfinity::start() {
    playerController = PlayerInfinityController::Instance();
    if (!_camera) {
        if (platform::Camera* camera = engine().mainCamera()) _camera = &camera->gameObject();
    }
}

// Also not while he lies dead or revives: a release then would be kept as a shot due and fired
// the moment he stands again.
bool HuntSpaceInfinity::archerListens() const {
    const PlayerInfinityController* player = playerController.get();
    return player && !player->IsMoving && !player->IsIntro && !player->IsDie && !player->IsReborn;
}

void HuntSpaceInfinity::pressAt(platform::Vec2 screen) {
    PlayerInfinityController* player = playerController.get();
    player->IsMouseDown = true;
    const platform::Camera* camera = engine().mainCamera();
    player->MousePosDown = camera ? camera->screenToWorld(screen) : platform::Vec3(screen, 0.0f);
}

void HuntSpaceInfinity::release(bool overUi) {
    PlayerInfinityController* player = playerController.get();
    if (!player || !(!overUi || player->IsMouseDown) || !archerListens()) return;
    if (player->GotDizzy) {
        player->GotDizzy = false;
        return;
    }
    player->IsMouseDown = false;
    player->IsMouseLeave = true;
}

void HuntSpaceInfinity::followView() {
    if (!_camera) return;
    // It keeps its own depth, behind everything, so that colliders in front of it (a coin)
    // take their presses first.
    const platform::Vec3 view = _camera->transform().position();
    transform().setPosition({view.x, view.y, transform().position().z});
}

void HuntSpaceInfinity::update() {
    followView();
    const platform::Input& input = engine().input();
    if (input.touchCount() <= 0) return;
    const platform::Touch& touch = input.touch(0);
    const bool overUi = input.isPointerOverUi(touch.fingerId);
    if (touch.phase == platform::TouchPhase::Began) {
        if (!overUi && archerListens()) pressAt(touch.position);
    } else if (touch.phase == platform::TouchPhase::Ended) {
        release(overUi);
    }
}

void HuntSpaceInfinity::onPointerDown() {
    const platform::Input& input = engine().input();
    if (!input.isPointerOverUi() && archerListens()) pressAt(input.mousePosition());
}

void HuntSpaceInfinity::onPointerUp() { release(engine().input().isPointerOverUi()); }

}  // namespace infinity
