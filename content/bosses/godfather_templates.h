#pragma once
// Templates of both GodFather forms by enemy pool tag ("GodFatherWave15", "GodFatherWave20"):
// his figure (the wave-20 form in its crimson skin), head, body and legs zones, throw points,
// probes, stats, behaviour, combat, effects and particles, his rock and (wave 20) the platform
// and power bar, all from assets/enemies.

#include "combat/object_pooler.h"
#include "content/bosses/godfather_tuning.h"
#include "platform/core/engine.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace content {

// The GodFather tags these templates serve, in the order of the tag vocabulary.
const std::vector<std::string>& godFatherTags();

class GodFatherTemplates {
public:
    explicit GodFatherTemplates(GodFatherTuning tuning);

    // The template of a GodFather tag; empty for any other tag.
    platform::Template forTag(std::string_view tag) const;
    const GodFatherTuning& tuning() const { return *tuning_; }

private:
    std::shared_ptr<const GodFatherTuning> tuning_;
};

// Hands both GodFather templates to the enemy pool before it builds its rings (a tag the pool
// already lists keeps its size); one boss of each is all a run needs.
void addGodFatherTemplates(combat::ObjectPooler& pool, const GodFatherTemplates& templates, int defaultSize = 1);

}  // namespace content
