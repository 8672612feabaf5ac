#pragma once
// The swordsman: walks up to the archer and strikes him in melee, one blow per attack cycle.
// The campaign classes strike the campaign archer; the rest is the infinity kind's.

#include "combat/enemy_combat.h"
#include "combat/enemy_controller.h"
#include "combat/enemy_move.h"
#include "combat/enemy_stat.h"

#include <cstdint>

namespace enemies {

class SwordEnemyController : public combat::EnemyController {
public:
    platform::Ref<combat::EnemyMove> enemyMove;  // taken at every spawn

    void SetUp(int level, float forceAttack) override;
    void CheckAttack() override;
};

class SwordEnemyCombat : public combat::EnemyCombat {
public:
    float attackRange = 0.0f;                         // radius of the strike circle
    std::uint32_t enemy = 0;                          // the archer's collider layers
    platform::Ref<platform::GameObject> attackPoint;  // centre of the strike circle

    void Attack() override;
};

class SwordEnemyStat : public combat::EnemyStat {};

class SwordCampaignController : public SwordEnemyController {};

class SwordCampaignCombat : public SwordEnemyCombat {
public:
    void Attack() override;
};

class SwordCampaignStats : public SwordEnemyStat {};

}  // namespace enemies
