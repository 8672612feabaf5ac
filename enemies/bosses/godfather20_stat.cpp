/*
 * Keeps the bar given to SetUpShowStat for later redraws; before that, UpdateUI has no effect.
 */
#include "enemies/bosses/godfather20_stat.h"

#include "enemies/bosses/boss_health_bar.h"

namespace enemies {

void GodFather20Stat::SetUpShowStat(shell::Stat& healthStat) {
    healStat = &healthStat;
    UpdateUI();
}

void GodFather20Stat::UpdateUI() { showBossHealth(healStat.get(), *this); }

}  // namespace enemies
