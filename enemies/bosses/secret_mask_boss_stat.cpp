#include "enemies/bosses/secret_mask_boss_stat.h"

#include "enemies/bosses/secret_mask_boss_controller.h"
#include "enemies/bosses/viking_boss_stat.h"
#include "platform/core/game_object.h"

namespace enemies {

void SecretBossStat::SetUp() {
    EnemyStat::SetUp();
    wasSetTimeDropBow = false;
}

void SecretBossStat::update() {
    if (wasSetTimeDropBow) return;
    if (health >= healthLevel0 * static_cast<float>(level) * dropBowPercent / 100.0f) return;
    auto* boss = gameObject().getComponent<SecretMaskBossController>();
    // A blow that kills him outright leaves him to his death, not to drawing his sword.
    if (boss && boss->IsEnemyDead) return;
    if (boss) boss->IsTimeDropBow = true;
    wasSetTimeDropBow = true;
}

void SecretBossStat::SetupShowStat(shell::Stat* healStat) {
    healthStat = healStat;
    showBossHealth(healthStat.get(), *this);
}

void SecretBossStat::UpdateUI() { showBossHealth(healthStat.get(), *this); }

}  // namespace enemies
