#pragma once
// The Viking's numbers (the infinity formulas of his level) and the boss health bar of the
// run's screen he writes them to: his health as a whole number out of healthLevel0 x level.

#include "combat/enemy_stat.h"
#include "enemies/bosses/boss_health_bar.h"
#include "platform/core/handle.h"
#include "shell/stat.h"

namespace enemies {

class VikingBossStat : public combat::EnemyStat {
public:
    platform::Ref<shell::Stat> healstat;

    // Keeps the bar (none: nothing is shown) and shows the health on it.
    void SetupShowStat(shell::Stat* healthstat);
    void UpdateUI();
};

}  // namespace enemies
