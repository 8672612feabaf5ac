/*
 * Joins the spearman to the shared melee code: the controller feeds its walker to runMeleeCycle,
 * and each combat class picks the archer that strikeArcher looks for.
 */
#include "enemies/foot/spear_soldier.h"

#include "enemies/foot/attack_cycles.h"
#include "enemies/foot/enemy_strike.h"

namespace enemies {

void SpearEnemyController::SetUp(int level, float forceAttack) {
    EnemyController::SetUp(level, forceAttack);
    // Looked up again at every SetUp; it stays null without an EnemyMove.
    enemyMove = gameObject().getComponent<combat::EnemyMove>();
}

void SpearEnemyController::CheckAttack() { runMeleeCycle(*this, enemyMove.get()); }

void SpearEnemyCombat::Attack() { strikeArcher(*this, {attackPoint.get(), attackRange, enemy}, Foe::Infinity); }

void SpearCampaignCombat::Attack() { strikeArcher(*this, {attackPoint.get(), attackRange, enemy}, Foe::Campaign); }

}  // namespace enemies
