#pragma once
// Templates of the foot and ranged soldiers of both modes by enemy pool tag: the figure with its
// animation driver and aiming upper body, the head, body and legs zones, the physics body,
// the stats, behaviour, combat, effect and particle components, the walker or the sky
// carrier, all from the numbers in assets/enemies and assets/combat.

#include "combat/object_pooler.h"
#include "content/enemies/soldier_tuning.h"
#include "platform/core/engine.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace content {

// The soldier tags these templates serve, per mode, in the order of the tag vocabulary.
const std::vector<std::string>& campaignSoldierTags();
const std::vector<std::string>& infinitySoldierTags();

class SoldierTemplates {
public:
    explicit SoldierTemplates(SoldierTuning tuning);

    // The template of a soldier tag of either mode (the mode's classes); empty for any other tag.
    platform::Template forTag(std::string_view tag) const;
    const SoldierTuning& tuning() const { return *tuning_; }

private:
    std::shared_ptr<const SoldierTuning> tuning_;
};

// Loads the soldiers' tuning from the asset folder and hands every campaign soldier template
// to the enemy pool before it builds its rings: a tag already in the pool's list gets its
// template; a tag not listed is added with `defaultSize` clones. False with the tuning file's
// message in `error` when the data are bad (the pool is then left as it was).
bool registerCampaignSoldiers(combat::ObjectPooler& pool, std::string& error, int defaultSize = 6);

// The same with tuning already loaded.
void registerCampaignSoldiers(combat::ObjectPooler& pool, const SoldierTemplates& templates, int defaultSize = 6);

// The infinity run's soldiers, in the same way.
bool registerInfinitySoldiers(combat::ObjectPooler& pool, std::string& error, int defaultSize = 6);
void registerInfinitySoldiers(combat::ObjectPooler& pool, const SoldierTemplates& templates, int defaultSize = 6);

}  // namespace content
