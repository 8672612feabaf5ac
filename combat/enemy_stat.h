#pragma once
// Health and attack numbers of one enemy, worked out from its level at every spawn.
// Campaign enemies grow by a fixed health per level; infinity enemies scale by level.

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace combat {

class EnemyController;

class EnemyStat : public platform::Component {
public:
    float health = 0.0f;
    float healthLevel0 = 0.0f;
    float damageLevel0 = 0.0f;
    int level = 1;
    float attackDamage = 0.0f;
    float attackSpeed = 0.0f;
    float healthPerLevel = 20.0f;
    platform::Ref<EnemyController> enemyController;

    virtual void SetUp();

    // Attacks per second of an infinity enemy of a level; levels above 20 keep `current`.
    static float infinityAttackSpeed(int level, float current);

protected:
    // Stats that watch their numbers every frame (a boss changing phase) ask for the frame update.
    explicit EnemyStat(platform::Tick ticks = platform::Tick::None) : platform::Component(ticks) {}
};

}  // namespace combat
