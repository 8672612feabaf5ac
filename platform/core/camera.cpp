#include "platform/core/camera.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace platform {

Vec2 Camera::halfExtents() const {
    const Vec2 screen = engine().screenSize();
    const float aspect = screen.y > 0.0f ? screen.x / screen.y : 1.0f;
    return {orthographicSize_ * aspect, orthographicSize_};
}

Vec2 Camera::viewCenter() const { return transform().position().xy(); }

Vec3 Camera::screenToWorld(Vec2 screen) const {
    const Vec2 size = engine().screenSize();
    const Vec2 half = halfExtents();
    const Vec2 center = viewCenter();
    const float nx = size.x > 0.0f ? screen.x / size.x * 2.0f - 1.0f : 0.0f;
    const float ny = size.y > 0.0f ? screen.y / size.y * 2.0f - 1.0f : 0.0f;
    return {center.x + nx * half.x, center.y + ny * half.y, 0.0f};
}

Vec2 Camera::worldToScreen(Vec3 world) const {
    const Vec2 size = engine().screenSize();
    const Vec2 half = halfExtents();
    const Vec2 center = viewCenter();
    const float nx = half.x > 0.0f ? (world.x - center.x) / half.x : 0.0f;
    const float ny = half.y > 0.0f ? (world.y - center.y) / half.y : 0.0f;
    return {(nx + 1.0f) * 0.5f * size.x, (ny + 1.0f) * 0.5f * size.y};
}

void Camera::onEnable() { engine().registerCamera(*this); }
void Camera::onDisable() { engine().unregisterCamera(*this); }

}  // namespace platform
