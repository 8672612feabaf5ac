#pragma once
// The enemy archer: tilts his upper body by a random rate and lobs an arrow at the archer
// with a random speed that settles as his level rises. The campaign classes shoot the
// campaign arrow at the campaign archer, without the shot sound.

#include "combat/enemy_combat.h"
#include "combat/enemy_controller.h"
#include "combat/enemy_stat.h"
#include "enemies/foot/missile_launch.h"

namespace enemies {

JitterRange archerJitter(int level);

class ArcherController : public combat::EnemyController {
public:
    void start() override;
    void CheckAttack() override;
};

class ArcherCombat : public combat::EnemyCombat {
public:
    platform::Ref<platform::GameObject> startPoint;  // where the arrow leaves the bow
    platform::Ref<platform::GameObject> endPoint;    // ahead of it: direction and strength

    void Attack() override;

protected:
    void shootAt(bool campaign);
};

class ArcherStat : public combat::EnemyStat {};

class ArcheryCampaignController : public ArcherController {};

class ArcheryCampaignCombat : public ArcherCombat {
public:
    void Attack() override;
};

class ArcheryCampaiStats : public ArcherStat {};

}  // namespace enemies
