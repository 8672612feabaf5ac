#pragma once
// The javelin thrower: tilts his upper body by a random rate, throws a javelin in an arc at
// the archer at its attack rate and straightens up again. The campaign classes throw the
// campaign javelin at the campaign archer.

#include "combat/enemy_combat.h"
#include "combat/enemy_controller.h"
#include "combat/enemy_stat.h"

namespace enemies {

class JavelinEnemyController : public combat::EnemyController {
public:
    void start() override;
    void CheckAttack() override;
};

class JavelinEnemyCombat : public combat::EnemyCombat {
public:
    platform::Ref<platform::GameObject> attackPoint;  // the hand that lets go
    platform::Ref<platform::GameObject> endPoint;     // ahead of the hand: direction and strength

    void Attack() override;

protected:
    void throwAt(bool campaign);
};

class JavelinEnemyStat : public combat::EnemyStat {};

class JavelinCampaignController : public JavelinEnemyController {};

class JavelinCampaignCombat : public JavelinEnemyCombat {
public:
    void Attack() override;
};

class JavelinCampaignStats : public JavelinEnemyStat {};

}  // namespace enemies
