/*
 * Switches off layer pairs so that missiles ignore soldiers and each other, and soldiers pass
 * through one another and the archer.
 */
#include "content/enemies/soldier_collisions.h"

#include "platform/physics/physics_world.h"

namespace content {

void setSoldierCollisions(platform::PhysicsWorld& physics, const BattlefieldTuning& field) {
    const int soldierLayers[] = {field.enemyMain, field.enemyHead, field.enemyBody, field.enemyLegs};
    for (int layer : soldierLayers) physics.setLayersCollide(field.enemyMissile, layer, false);
    physics.setLayersCollide(field.enemyMissile, field.enemyMissile, false);
    for (int a : soldierLayers) {
        for (int b : soldierLayers) physics.setLayersCollide(a, b, false);
    }
    // Only the soldiers' main layer is switched off here; their zone layers' pairs with the archer
    // stay as they were.
    for (int layer : {field.archerMain, field.archerHead, field.archerBody, field.archerLegs}) {
        physics.setLayersCollide(field.enemyMain, layer, false);
    }
}

}  // namespace content
