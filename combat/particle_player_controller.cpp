/*
 * Creates the archer's dust and healing glow at their marked points, or at this object when a
 * point is unset. The dust is attached to the archer; the glow is left where it appeared.
 */
#include "combat/particle_player_controller.h"

namespace combat {
namespace {

platform::Vec3 pointOr(const platform::Ref<platform::GameObject>& point, const platform::Transform& fallback) {
    return point ? point->transform().position() : fallback.position();
}

}  // namespace

void ParticlePlayerController::CreateParticleMove() {
    if (!particleMove) return;
    platform::GameObject& dust = engine().instantiate(particleMove, pointOr(PMove, transform()), {0.0f, -120.0f, 0.0f});
    dust.transform().setParent(&transform(), true);
}

void ParticlePlayerController::CreateParticleHealth() {
    if (particleHealth) engine().instantiate(particleHealth, pointOr(health, transform()));
}

}  // namespace combat
