/*
 * Works out how much of the world the screen shows and maps points between the two. The
 * conversions share the view's half extents and centre and pass through a -1..1 range, so each
 * undoes the other on x and y. Screen size and camera position are read afresh on each call.
 */
#include "platform/core/camera.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace platform {

namespace {

float aspectOf(Vec2 size, float fallback) { return size.x > 0.0f && size.y > 0.0f ? size.x / size.y : fallback; }

}  // namespace

Vec2 viewHalfExtents(float fieldHalfHeight, Vec2 screen, Vec2 reference) {
    const float fieldAspect = aspectOf(reference, 16.0f / 9.0f);
    // A screen with a zero side takes the field's aspect, which also keeps the division below away
    // from zero.
    const float screenAspect = aspectOf(screen, fieldAspect);
    // A wider screen keeps the field's height and shows more to the sides; a
    // taller one keeps its width and shows more above and below.
    if (screenAspect >= fieldAspect) return {fieldHalfHeight * screenAspect, fieldHalfHeight};
    // With a half height of 5 and a 16:9 reference, a 4:3 screen keeps the half width of 8.89 and
    // gets a half height of 6.67.
    const float halfWidth = fieldHalfHeight * fieldAspect;
    return {halfWidth, halfWidth / screenAspect};
}

Vec2 Camera::halfExtents() const {
    return viewHalfExtents(orthographicSize_, engine().screenSize(), engine().referenceSize());
}

Vec2 Camera::fieldHalfExtents() const {
    const Vec2 reference = engine().referenceSize();
    return {orthographicSize_ * aspectOf(reference, 16.0f / 9.0f), orthographicSize_};
}

Vec2 Camera::viewCenter() const { return transform().position().xy(); }

Vec3 Camera::screenToWorld(Vec2 screen) const {
    const Vec2 size = engine().screenSize();
    const Vec2 half = halfExtents();
    const Vec2 center = viewCenter();
    // Maps 0..size to -1..1; a zero size gives the view centre.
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

// Being listed follows being enabled, so mainCamera() chooses among enabled cameras.
void Camera::onEnable() { engine().registerCamera(*this); }
void Camera::onDisable() { engine().unregisterCamera(*this); }

}  // namespace platform
