#pragma once
// Templates of the mounted enemies of both modes by enemy pool tag: the horse with its figure
// (in the rider's skin), its own health and its zone; the rider on it with his figure, aiming
// upper body and firing points, his head, body and legs zones; the stats, behaviour, combat,
// effect and particle components and the horse's beat, all from assets/enemies. The "OnSky"
// tags ride the same horse: the level gives them a height to ride on.

#include "combat/object_pooler.h"
#include "content/enemies/rider_tuning.h"
#include "platform/core/engine.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class PhysicsWorld;
}

namespace content {

// The mounted tags these templates serve, per mode, in the order of the tag vocabulary.
const std::vector<std::string>& campaignRiderTags();
const std::vector<std::string>& infinityRiderTags();

class RiderTemplates {
public:
    explicit RiderTemplates(RiderTuning tuning);

    // The template of a mounted tag of either mode (the mode's classes); empty for any other tag.
    platform::Template forTag(std::string_view tag) const;
    const RiderTuning& tuning() const { return *tuning_; }

private:
    std::shared_ptr<const RiderTuning> tuning_;
};

// Hands every campaign (or infinity) rider template to the enemy pool before it builds its
// rings, as registerCampaignSoldiers does for the soldiers.
void registerCampaignRiders(combat::ObjectPooler& pool, const RiderTemplates& templates, int defaultSize = 6);
void registerInfinityRiders(combat::ObjectPooler& pool, const RiderTemplates& templates, int defaultSize = 6);

// The horse zone pairs with nothing but the archer's arrows: not with the soldiers, the other
// horses, the enemies' missiles or the archer.
void setRiderCollisions(platform::PhysicsWorld& physics, const BattlefieldTuning& field, int horseLayer);

}  // namespace content
