/*
 * Counts down from timeDestroySet and destroys the object once, in the first frame the time drops
 * below zero.
 */
#include "combat/particle_controller.h"

#include "platform/core/engine.h"

namespace combat {

void ParticleController::start() { timeDestroy = timeDestroySet; }

void ParticleController::update() {
    timeDestroy -= engine().time().deltaTime;
    if (timeDestroy < 0.0f && !gameObject().isBeingDestroyed()) engine().destroy(gameObject());
}

}  // namespace combat
