/*
 * Sends the bar the health with its fraction cut off, 12.9 as 12, beside the level-scaled maximum.
 */
#include "enemies/bosses/godfather_health_bar.h"

#include "combat/enemy_stat.h"
#include "shell/stat.h"

namespace enemies {

void showBossHealth(shell::Stat* bar, const combat::EnemyStat& stats) {
    if (!bar) return;
    bar->SetStats(static_cast<float>(static_cast<int>(stats.health)), stats.healthLevel0 * static_cast<float>(stats.level));
}

}  // namespace enemies
