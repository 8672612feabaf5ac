/*
 * Joins the swordsman to the shared melee code: SetUp finds the walker whose range gates the
 * cycle, and Attack passes the strike circle on to strikeArcher.
 */
#include "enemies/foot/sword_soldier.h"

#include "enemies/foot/attack_cycles.h"
#include "enemies/foot/enemy_strike.h"

namespace enemies {

void SwordEnemyController::SetUp(int level, float forceAttack) {
    EnemyController::SetUp(level, forceAttack);
    // Must be set before CheckAttack, which hands the pointer on unchecked.
    enemyMove = gameObject().getComponent<combat::EnemyMove>();
}

void SwordEnemyController::CheckAttack() { runMeleeCycle(*this, enemyMove.get()); }

void SwordEnemyCombat::Attack() { strikeArcher(*this, {attackPoint.get(), attackRange, enemy}, Foe::Infinity); }

void SwordCampaignCombat::Attack() { strikeArcher(*this, {attackPoint.get(), attackRange, enemy}, Foe::Campaign); }

}  // namespace enemies
