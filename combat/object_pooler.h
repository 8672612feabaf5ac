#pragma once
// The scene's pool of enemies: each hand-out tells the enemy its mode, level and projectile
// force and arms its movers.

#include "combat/tagged_pool.h"
#include "platform/core/single_instance.h"

namespace combat {

class ObjectPooler : public platform::SingleInstance<ObjectPooler, platform::InstanceScope::Scene, TaggedPool> {
public:
    // The enemy's object (or its carrier), set up for a new life; null for an unknown tag.
    platform::GameObject* SpawnFromPool(std::string_view tag, platform::Vec3 position, platform::Vec3 rotation,
                                        bool IsInfitinyGame, bool IsMoveLeft, int level, float forceAttack);
};

}  // namespace combat
