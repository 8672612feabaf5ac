#pragma once
// The mounted javelin thrower: at each stop the rider leans back by a random rate and hurls
// one javelin in an arc (its speed random, settling as his level rises), straightens up, and
// the horse turns for home. Both modes throw silently; the campaign one throws the campaign
// javelin at the campaign archer.

#include "enemies/mounted/horse_enemy.h"

namespace enemies {

class HorseJavelinController : public HorseEnemyController {
public:
    void CheckAttack() override;
};

class HorseJavelinCombat : public HorseEnemyCombat {
public:
    void Attack() override;
};

class HorseJavelinStat : public HorseEnemyStat {};

class HorseJavelinCampaignController : public HorseJavelinController {};

class HorseJavelinCampaignCombat : public HorseJavelinCombat {
public:
    void Attack() override;
};

class HorseJavelinCampaignStats : public HorseJavelinStat {};

}  // namespace enemies
