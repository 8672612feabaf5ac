#pragma once
// The masked boss's template as the enemy pool holds it under "SecretMaskBoss": his figure and
// animation driver, the upper body that leans before a shot with the bow's firing points on
// it, outline and hit zones, the probes, mover, stats, behaviour, combat, effect and particle
// components.

#include "content/bosses/viking_and_mask_tuning.h"
#include "platform/core/engine.h"

#include <memory>

namespace content {

platform::Template maskTemplate(std::shared_ptr<const VikingAndMaskTuning> tuning);

}  // namespace content
