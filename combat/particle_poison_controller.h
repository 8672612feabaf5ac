#pragma once
// The poison cloud on a poisoned enemy. When the enemy's health runs out while the cloud
// still hangs there, it bursts into three poison drops that poison whoever they touch.

#include "combat/particle_controller.h"
#include "platform/core/engine.h"

namespace combat {

class ParticlePoisonController : public ParticleController {
public:
    int damageGet = 0;
    platform::Template particlePoisonAfter;
    platform::Template particlePointPoison;
    float moveSpeed = 30.0f;
    bool IsEnemyDead = false;

    void update() override;

private:
    void burst();
};

}  // namespace combat
