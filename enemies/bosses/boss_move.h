#pragma once
// The bosses' walk: left towards the archer at moveSpeed unless stopped. A stopped boss loses
// his horizontal speed (unless baka is set, when his velocity is left alone); gravity and
// jumps keep the vertical one. Nothing moves while the boss or the archer is dead.

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace platform {
class Rigidbody2D;
}

namespace combat {
class EnemyController;
}

namespace enemies {

class BossMove : public platform::Component {
public:
    float moveSpeed = 7.0f;
    int facingDirection = -1;
    platform::Ref<platform::Rigidbody2D> rb;
    bool IsStop = false;
    platform::Ref<combat::EnemyController> enemyController;
    bool baka = false;

    // Called by the boss's own SetUp at every spawn.
    void SetUp();
    void update() override;
};

}  // namespace enemies
