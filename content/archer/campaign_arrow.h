#pragma once
// The campaign archer's arrow as the arrow pool holds it under the tag "ArrowCampaign": a
// slim body that falls under gravity, a box collider to stick with, the tip probe of the
// combat tuning and the drawn arrow (shaft, head, fletching).

#include "combat/combat_tuning.h"
#include "platform/core/engine.h"

#include <cstdint>

namespace content {

struct CampaignArrowLayers {
    int arrowLayer = 20;             // the arrow's own layer
    std::uint32_t HeadEnemy = 0;     // the target zones its tip probes
    std::uint32_t BodyEnemy = 0;
    std::uint32_t LegsEnemy = 0;
    std::uint32_t HorseEnemy = 0;
    std::uint32_t shieldEnemy = 0;
    std::uint32_t HelmEnemy = 0;
};

platform::Template campaignArrowTemplate(const combat::ProjectileTuning& tuning, const CampaignArrowLayers& layers);

}  // namespace content
