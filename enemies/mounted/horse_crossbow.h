#pragma once
// The mounted crossbowman: at each stop the rider keeps his upper body turned to the archer
// through the whole cycle, looses one bolt whose speed grows with the distance, straightens up,
// and the horse turns for home. The infinity one shoots with the shot sound; the campaign one
// aims by and shoots the campaign bolt at the campaign archer, silently.

#include "enemies/mounted/horse_enemy.h"

namespace enemies {

class HorseCrossBowEnemyController : public HorseEnemyController {
public:
    void CheckAttack() override;
    // The aiming angle toward the infinity archer, from the rider's own position.
    virtual float GetPlayerPosition();
};

class HorseCrossBowCombat : public HorseEnemyCombat {
public:
    void Attack() override;
};

class HorseCrossBowStat : public HorseEnemyStat {};

class HorseCrossCampaignController : public HorseCrossBowEnemyController {
public:
    // The aiming angle toward the campaign archer.
    float GetPlayerPosition() override;
};

class HorseCrossCampaignCombat : public HorseCrossBowCombat {
public:
    void Attack() override;
};

class HorseCrossCampaignStats : public HorseCrossBowStat {};

}  // namespace enemies
