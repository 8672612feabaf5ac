#include "enemies/mounted/horse_stat.h"

#include "combat/pop_up_damage.h"
#include "enemies/mounted/horse_enemy.h"
#include "platform/core/game_object.h"
#include "shell/game_manager.h"

namespace enemies {

void HorseStat::SetUp() {
    health = healthLevel0 * static_cast<float>(level);
    IsHorseDead = false;
    gameManager = shell::GameManager::Instance();
}

void HorseStat::TakeDamage(int damage) {
    health -= static_cast<float>(damage);
    if (auto* controller = gameObject().getComponentInParent<HorseEnemyController>()) controller->IsKnockBack = true;
    combat::showDamagePopup(gameObject(), damage, false, false);
    // Exactly 0 still stands: only the blow that takes the horse below it brings him down.
    if (health < 0.0f && !IsHorseDead) {
        auto* rider = gameObject().getComponentInParent<HorseEnemyCombat>();
        if (rider && !rider->isRiderDead()) rider->EnemyDie();
        IsHorseDead = true;
    }
}

}  // namespace enemies
