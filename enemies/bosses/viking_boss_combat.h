#pragma once
// The Viking's blows and wounds: one melee blow per attack cycle on the infinity archer, no
// harm before his smile is over, a flinch only once his shield is gone and only while he has
// not yet come into attack range, and his health bar refreshed after every hit he survives.

#include "combat/enemy_combat.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"

#include <cstdint>

namespace enemies {

class VikingBossCombat : public combat::EnemyCombat {
public:
    platform::Ref<platform::GameObject> attackPoint;  // centre of the strike circle
    float attackRange = 0.0f;
    std::uint32_t playerLayer = 0;

    void Attack() override;
    void TakeDamage(int damage, bool IsHeadShot, bool IsCriticalHit) override;
};

}  // namespace enemies
