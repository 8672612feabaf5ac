#pragma once
// The campaign archer's arrow as the arrow pool holds it under the tag "ArrowCampaign": a
// slim body that falls under gravity, a box collider to stick with, the tip probe of the
// combat tuning and the drawn arrow (shaft, head, fletching).

#include "combat/combat_tuning.h"
#include "platform/core/color.h"
#include "platform/core/engine.h"

#include <cstdint>
#include <functional>
#include <string>

namespace combat {
class IfPlayerArrow;
}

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

// A trail's colour as it leaves the arrow, and the colour it fades out to.
struct TrailColours {
    platform::Color from = platform::Color::white();
    platform::Color to = platform::Color::white();
};

// The special arrows' trail: how many particles stream behind the arrow, how they drift, and
// the colours of the fire, poison and ice arrows' trails.
struct ArrowTrailTuning {
    int count = 48;
    float rate = 90.0f;  // particles per second
    float lifetimeMin = 0.2f;
    float lifetimeMax = 0.35f;
    float speedMin = 0.1f;
    float speedMax = 0.5f;
    float rise = 0.6f;  // upward drift of the smoke, world units per second squared
    float startSize = 0.16f;
    float endSize = 0.02f;
    float radius = 0.04f;
    TrailColours fire, poison, ice;
};

// The arrow's body and its trail, from the archer's tuning file.
struct CampaignArrowTuning {
    float mass = 0.05f;
    float length = 0.7f;      // of the collider it sticks with
    float thickness = 0.05f;
    ArrowTrailTuning trail;
};

// An archer's arrow: the body, its collider (with the bounciness given), the drawn arrow, the
// tip, and the flight component `addFlight` puts on it, armed with the probe layers and the
// special arrows' trails. Both archers' arrows are made by it.
using ArrowFlightMaker = std::function<combat::IfPlayerArrow&(platform::GameObject&)>;
platform::Template playerArrowTemplate(std::string name, const combat::ProjectileTuning& tuning,
                                       const CampaignArrowLayers& layers, const CampaignArrowTuning& arrow,
                                       ArrowFlightMaker addFlight, float bounciness = 0.0f);

platform::Template campaignArrowTemplate(const combat::ProjectileTuning& tuning, const CampaignArrowLayers& layers,
                                         const CampaignArrowTuning& arrow);

}  // namespace content
