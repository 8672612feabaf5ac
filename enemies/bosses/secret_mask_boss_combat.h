#pragma once
// The masked boss's shots, blows and wounds: a bow arrow at the infinity archer with half his
// attack damage and no jitter, a sword blow with the full damage once per cycle, no harm
// before his intro is over, one death animation whatever the hit, and his health bar
// refreshed after every hit he survives.

#include "combat/enemy_combat.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"

#include <cstdint>
#include <string>

namespace enemies {

class SecretMaskBossCombat : public combat::EnemyCombat {
public:
    platform::Ref<platform::GameObject> startPoint;  // where the arrow leaves the bow
    platform::Ref<platform::GameObject> endPoint;    // ahead of it: the direction of the shot
    platform::Ref<platform::GameObject> attackPoint;  // centre of the sword's strike circle
    float attackRange = 0.0f;
    std::uint32_t playerLayer = 0;

    void Attack() override;
    void AttackSword();
    void TakeDamage(int damage, bool IsHeadShot, bool IsCriticalHit) override;
    void EnemyDie(const std::string& currentEffect) override;
};

}  // namespace enemies
