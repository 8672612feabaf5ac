#include "enemies/bosses/boss_health_bar.h"

#include "combat/enemy_stat.h"
#include "shell/stat.h"

namespace enemies {

void showBossHealth(shell::Stat* bar, const combat::EnemyStat& stats) {
    if (!bar) return;
    // A beaten boss may still take hits (the wave-15 GodFather): his bar stays at 0, never below.
    const float health = stats.health > 0.0f ? stats.health : 0.0f;
    bar->SetStats(static_cast<float>(static_cast<int>(health)), stats.healthLevel0 * static_cast<float>(stats.level));
}

}  // namespace enemies
