#pragma once
// The axe thrower: hurls an axe in an arc at the archer at its attack rate, wherever he
// stands. The campaign classes throw the campaign axe at the campaign archer.

#include "combat/enemy_combat.h"
#include "combat/enemy_controller.h"
#include "combat/enemy_stat.h"

namespace enemies {

class AxeEnemyController : public combat::EnemyController {
public:
    void start() override;
    void CheckAttack() override;
};

class AxeEnemyCombat : public combat::EnemyCombat {
public:
    platform::Ref<platform::GameObject> attackPoint;  // the hand that lets go
    platform::Ref<platform::GameObject> endPoint;     // ahead of the hand: direction and strength

    void Attack() override;

protected:
    void throwAt(bool campaign);
};

class AxeEnemyStat : public combat::EnemyStat {};

class AxeCampaignController : public AxeEnemyController {};

class AxeCampaignCOmbat : public AxeEnemyCombat {
public:
    void Attack() override;
};

class AxeCampaignStats : public AxeEnemyStat {};

}  // namespace enemies
