/*
 * Copies the camera's x and y each frame and pins z to 0.
 */
#include "combat/follow_camera.h"

namespace combat {

void FollowCamera::update() {
    if (!_camera) return;
    const platform::Vec3 at = _camera->transform().position();
    transform().setPosition({at.x, at.y, 0.0f});
}

}  // namespace combat
