#pragma once
// Walks a ground enemy towards the archer until he is within its attack range, and holds it
// still while it attacks, is frozen, is dead or the archer has fallen.

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"

#include <cstdint>

namespace platform {
class Rigidbody2D;
}

namespace combat {

class EffectDamage;
class EnemyController;

class EnemyMove : public platform::Component {
public:
    float moveSpeed = 5.0f;
    int facingDirection = 1;
    float rangeMove = 0.0f;
    std::uint32_t player = 0;  // the archer's collision layers
    bool IsInAttackRange = false;
    platform::Ref<platform::GameObject> positionEnemy;
    platform::Ref<EnemyController> enemyController;
    platform::Ref<platform::Rigidbody2D> rb;
    platform::Ref<EffectDamage> Ed;

    // Called by the enemy pool at every spawn.
    void SetUp();
    void update() override;
    void fixedUpdate() override;
};

}  // namespace combat
