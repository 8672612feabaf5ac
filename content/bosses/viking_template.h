#pragma once
// The Viking's template as the enemy pool holds it under "VikingBoss": his figure and
// animation driver, outline and hit zones, his shield's outline on its own layer, the probes,
// mover, stats, behaviour, combat, effect and particle components.

#include "content/bosses/viking_and_mask_tuning.h"
#include "platform/core/engine.h"

#include <memory>

namespace content {

platform::Template vikingTemplate(std::shared_ptr<const VikingAndMaskTuning> tuning);

}  // namespace content
