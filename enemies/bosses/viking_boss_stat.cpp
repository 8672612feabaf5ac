/*
 * Holds the health bar it is given and redraws the Viking's health on it when asked.
 */
#include "enemies/bosses/viking_boss_stat.h"

#include "shell/stat.h"

namespace enemies {

void VikingBossStat::SetupShowStat(shell::Stat* healthstat) {
    healstat = healthstat;
    showBossHealth(healstat.get(), *this);
}

void VikingBossStat::UpdateUI() { showBossHealth(healstat.get(), *this); }

}  // namespace enemies
