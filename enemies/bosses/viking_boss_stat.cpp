#include "enemies/bosses/viking_boss_stat.h"

#include "shell/stat.h"

namespace enemies {

void showBossHealth(shell::Stat* bar, const combat::EnemyStat& stat) {
    if (!bar) return;
    const float current = static_cast<float>(static_cast<int>(stat.health));
    bar->SetStats(current, stat.healthLevel0 * static_cast<float>(stat.level));
}

void VikingBossStat::SetupShowStat(shell::Stat* healthstat) {
    healstat = healthstat;
    showBossHealth(healstat.get(), *this);
}

void VikingBossStat::UpdateUI() { showBossHealth(healstat.get(), *this); }

}  // namespace enemies
