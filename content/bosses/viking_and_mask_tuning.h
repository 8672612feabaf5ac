#pragma once
// Everything the Viking's and the masked boss's templates are built from: their own files and
// what they share with the soldiers (the battlefield's layers, the status effects, the
// head-shot coin, the particles).

#include "content/bosses/mask_tuning.h"
#include "content/bosses/viking_tuning.h"
#include "content/enemies/soldier_tuning.h"

#include <string>

namespace content {

struct VikingAndMaskTuning {
    SoldierTuning shared;
    VikingTuning viking;
    MaskTuning mask;
};

// Loads the soldiers' tuning (see loadSoldierTuning), then viking_boss.json and mask_boss.json
// of `folder` (normally assets/enemies); the first bad file ends the load. The shield must
// be on a layer of its own, apart from the battlefield's.
combat::TuningResult<VikingAndMaskTuning> loadVikingAndMaskTuning(const std::string& folder,
                                                                  const std::string& combatFolder);

}  // namespace content
