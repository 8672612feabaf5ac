#pragma once
// The scene's pool of projectiles: arrows of both archers and the enemies' missiles,
// re-armed at every hand-out.

#include "combat/tagged_pool.h"
#include "platform/core/single_instance.h"

namespace combat {

class ArrowPooler : public platform::SingleInstance<ArrowPooler, platform::InstanceScope::Scene, TaggedPool> {
public:
    // The projectile's object, armed and placed; null for a tag the pool does not define.
    platform::GameObject* SpawnFromPool(std::string_view tag, platform::Vec3 position, platform::Vec3 rotation);
};

}  // namespace combat
