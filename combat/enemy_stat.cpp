/*
 * Works out an enemy's numbers from its level, by one set of formulas in infinity mode and another
 * in the campaign.
 */
#include "combat/enemy_stat.h"

#include "combat/enemy_controller.h"
#include "platform/core/game_object.h"

namespace combat {

float EnemyStat::infinityAttackSpeed(int level, float current) {
    if (level <= 3) return 0.33f;
    if (level <= 5) return 0.36f;
    if (level <= 8) return 0.42f;
    if (level <= 11) return 0.5f;
    if (level <= 15) return 0.54f;
    if (level <= 18) return 0.7f;
    if (level == 19) return 1.3f;
    if (level == 20) return 2.0f;
    return current;
}

void EnemyStat::SetUp() {
    enemyController = gameObject().getComponent<EnemyController>();
    const bool infinity = enemyController && enemyController->IsInfinityGame;
    if (infinity) {
        // At level 10, base health 50 becomes 500 and base damage 20 becomes 20 + 20 * 10 / 10 =
        // 40.
        health = healthLevel0 * static_cast<float>(level);
        attackDamage = damageLevel0 + damageLevel0 * static_cast<float>(level) / 10.0f;
        attackSpeed = infinityAttackSpeed(level, attackSpeed);
    } else {
        // Only health grows here: 100 at level 3 with 20 per level gives 160.
        health = healthLevel0 + healthPerLevel * static_cast<float>(level);
        attackDamage = damageLevel0;
    }
}

}  // namespace combat
