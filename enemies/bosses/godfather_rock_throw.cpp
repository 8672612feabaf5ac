/*
 * Spawns an unrotated rock and gives it its launch velocity once.
 */
#include "enemies/bosses/godfather_rock_throw.h"

#include "platform/physics/rigidbody2d.h"

namespace enemies {

platform::GameObject* throwRock(const platform::Template& rockGO, const platform::GameObject& startPoint,
                                const platform::GameObject& endPoint, float scale) {
    if (!rockGO) return nullptr;
    const platform::Vec3 from = startPoint.transform().position();
    const platform::Vec2 d = (endPoint.transform().position() - from).xy();
    platform::GameObject& rock = startPoint.engine().instantiate(rockGO, from, {0.0f, 0.0f, 0.0f});
    // The vector is not normalised, so the gap between the points also sets the speed: a gap of
    // (2, 1) with scale 10 gives (20, 10).
    if (auto* body = rock.getComponent<platform::Rigidbody2D>()) body->setVelocity(d * scale);
    return &rock;
}

}  // namespace enemies
