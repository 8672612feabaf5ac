/*
 * Puts the two boss templates into an enemy pool's list and sets up the layer of the Viking's
 * shield. The loading overload reads the tuning, wraps it in a shared pointer and passes it to the
 * other overload, which both templates draw on.
 */
#include "content/bosses/viking_and_mask_pool.h"

#include "content/bosses/mask_template.h"
#include "content/bosses/viking_template.h"
#include "platform/core/log.h"
#include "platform/storage/asset_folder.h"

#include <algorithm>

namespace content {

namespace {

// Looks the tag up first so that it is never listed twice. A listed entry keeps its own size and
// has just its template replaced; defaultSize counts for a new entry alone.
void offer(combat::ObjectPooler& pool, std::string_view tag, platform::Template prefab, int defaultSize) {
    auto listed = std::find_if(pool.pools.begin(), pool.pools.end(), [&](const combat::Pool& p) { return p.tag == tag; });
    if (listed != pool.pools.end()) {
        listed->prefab = std::move(prefab);
    } else {
        pool.pools.push_back({std::string(tag), std::move(prefab), defaultSize});
    }
}

}  // namespace

void addVikingAndMaskTemplates(combat::ObjectPooler& pool, std::shared_ptr<const VikingAndMaskTuning> tuning,
                               int defaultSize) {
    if (!tuning) return;
    offer(pool, kVikingBossTag, vikingTemplate(tuning), defaultSize);
    offer(pool, kSecretMaskBossTag, maskTemplate(tuning), defaultSize);
}

bool addVikingAndMaskTemplates(combat::ObjectPooler& pool, std::string& error, int defaultSize) {
    auto tuning = loadVikingAndMaskTuning(platform::assetPath("enemies").string(), platform::assetPath("combat").string());
    // Returning here, before the pool is touched, keeps a half-filled list from arising.
    if (!tuning.value) {
        error = tuning.error;
        platform::Log::error(error);
        return false;
    }
    addVikingAndMaskTemplates(pool, std::make_shared<const VikingAndMaskTuning>(std::move(*tuning.value)), defaultSize);
    return true;
}

// This is a layer number, not a mask; a caller that needs a mask shifts a bit by it.
int vikingShieldLayer(const VikingAndMaskTuning& tuning) { return tuning.viking.shieldLayer; }

void setVikingShieldCollisions(platform::PhysicsWorld& physics, const VikingAndMaskTuning& tuning) {
    physics.setLayersCollide(tuning.shared.field.enemyMissile, tuning.viking.shieldLayer, false);
}

}  // namespace content
