#pragma once
// The wave-15 GodFather's stats: once per spawn, when his health falls below 60 % of its
// maximum, his controller is told (IsLowHP); his health bar on the run's screen.

#include "combat/enemy_stat.h"
#include "platform/core/handle.h"
#include "shell/stat.h"

namespace enemies {

class GodFatherEnemyStat : public combat::EnemyStat {
public:
    GodFatherEnemyStat() : EnemyStat(platform::Tick::Update) {
        level = 1;
        healthPerLevel = 20.0f;
    }

    bool wasSetLowHP = false;
    platform::Ref<shell::Stat> healthStat;

    // The health below which he growls again and walks closer.
    float lowHealth() const;

    void SetUp() override;
    void update() override;
    void SetupShowStat(shell::Stat& healStat);
    void UpdateUI();
};

}  // namespace enemies
