#pragma once
// The wave-20 GodFather's stats and his health bar on the run's screen.

#include "combat/enemy_stat.h"
#include "platform/core/handle.h"
#include "shell/stat.h"

namespace enemies {

class GodFather20Stat : public combat::EnemyStat {
public:
    GodFather20Stat() {
        level = 1;
        healthPerLevel = 20.0f;
    }

    platform::Ref<shell::Stat> healStat;

    void SetUpShowStat(shell::Stat& healthStat);
    void UpdateUI();
};

}  // namespace enemies
