#pragma once
// The mounted bowman: at each stop the rider leans back by a random rate and looses one
// arrow, straightens up, and the horse turns for home. The infinity bowman lobs his arrow with
// a random speed that settles as his level rises, with the shot sound; the campaign bowman
// shoots the campaign arrow as a bolt whose speed grows with the distance, silently, still
// leaning at random before the shot.

#include "enemies/mounted/horse_enemy.h"

namespace enemies {

class HorseBowEnemyController : public HorseEnemyController {
public:
    void CheckAttack() override;
};

class HorseBowEnemyCombat : public HorseEnemyCombat {
public:
    void Attack() override;
};

class HorseBowEnemyStat : public HorseEnemyStat {};

class HourseBowCampaignController : public HorseBowEnemyController {};

class HourseBowCampaignCombat : public HorseBowEnemyCombat {
public:
    void Attack() override;
};

class HourseBowCampaignStat : public HorseBowEnemyStat {};

}  // namespace enemies
