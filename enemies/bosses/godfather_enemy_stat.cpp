/*
 * Watches the boss's health on each update to raise his controller's low-health flag, and passes
 * health changes on to the bar it was given.
 */
#include "enemies/bosses/godfather_enemy_stat.h"

#include "enemies/bosses/boss_health_bar.h"
#include "enemies/bosses/godfather_enemy_controller.h"
#include "platform/core/game_object.h"

namespace enemies {

// With healthLevel0 at 500 and level 2 the mark is 600; health of exactly 600 does not yet count
// as low.
float GodFatherEnemyStat::lowHealth() const { return healthLevel0 * static_cast<float>(level) * 60.0f / 100.0f; }

void GodFatherEnemyStat::SetUp() {
    EnemyStat::SetUp();
    wasSetLowHP = false;
}

void GodFatherEnemyStat::update() {
    if (wasSetLowHP || health >= lowHealth()) return;
    if (auto* boss = gameObject().getComponent<GodFatherEnemyController>()) boss->IsLowHP = true;
    wasSetLowHP = true;
}

void GodFatherEnemyStat::SetupShowStat(shell::Stat& healStat) {
    healthStat = &healStat;
    UpdateUI();
}

void GodFatherEnemyStat::UpdateUI() { showBossHealth(healthStat.get(), *this); }

}  // namespace enemies
