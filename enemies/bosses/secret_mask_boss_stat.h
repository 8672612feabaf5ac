#pragma once
// The masked boss's numbers (the infinity formulas of his level), the moment he changes to
// the sword (the first time his health falls below 70 % of its maximum, once per spawn), and
// the boss health bar of the run's screen he writes to.

#include "combat/enemy_stat.h"
#include "platform/core/handle.h"
#include "shell/stat.h"

namespace enemies {

class SecretBossStat : public combat::EnemyStat {
public:
    SecretBossStat() : combat::EnemyStat(platform::Tick::Update) {}

    bool wasSetTimeDropBow = false;
    platform::Ref<shell::Stat> healthStat;
    // Share of the maximum health under which he draws his sword, in percent (designer value).
    float dropBowPercent = 70.0f;

    void SetUp() override;
    void update() override;
    void SetupShowStat(shell::Stat* healStat);
    void UpdateUI();
};

}  // namespace enemies
