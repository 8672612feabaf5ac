#pragma once
// Hands the Viking's and the masked boss's templates to the enemy pool under their tags
// ("VikingBoss", "SecretMaskBoss"), before it builds its rings: a tag already in the pool's
// list gets its template; a tag not listed is added with `defaultSize` clones. The run's
// scene calls it with the rest of the infinity templates.

#include "combat/object_pooler.h"
#include "content/bosses/viking_and_mask_tuning.h"
#include "platform/physics/physics_world.h"

#include <memory>
#include <string>
#include <string_view>

namespace content {

inline constexpr std::string_view kVikingBossTag = "VikingBoss";
inline constexpr std::string_view kSecretMaskBossTag = "SecretMaskBoss";

// Loads the tuning from the asset folder first; false with the bad file's message in `error`
// when the data are bad (the pool is then left as it was).
bool addVikingAndMaskTemplates(combat::ObjectPooler& pool, std::string& error, int defaultSize = 1);

// The same with tuning already loaded.
void addVikingAndMaskTemplates(combat::ObjectPooler& pool, std::shared_ptr<const VikingAndMaskTuning> tuning,
                               int defaultSize = 1);

// The layer of the Viking's shield, for the archer's arrows to look for (their shieldEnemy).
int vikingShieldLayer(const VikingAndMaskTuning& tuning);

// The shield in the scene's collision matrix: the enemies' own missiles fly through it (the
// archer's arrows stick in it); call it with the soldiers' setSoldierCollisions.
void setVikingShieldCollisions(platform::PhysicsWorld& physics, const VikingAndMaskTuning& tuning);

}  // namespace content
