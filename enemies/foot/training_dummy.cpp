/*
 * Registers a target as the scene's campaign archer, so code that looks that archer up finds it,
 * and tallies each hit on a sign.
 */
#include "enemies/foot/training_dummy.h"

#include "combat/hit_zones.h"
#include "combat/scene_instance.h"
#include "platform/core/game_object.h"

namespace enemies {

void TrainingDummy::awake() {
    combat::claimSceneInstance<combat::CampaignArcher>(*this);
    showCount();
}

platform::Vec3 TrainingDummy::archerPosition() const { return transform().position(); }

// Pairs with the claim in awake, so the scene does not keep a destroyed archer.
void TrainingDummy::onDestroy() { combat::releaseSceneInstance<combat::CampaignArcher>(*this); }

void TrainingDummy::TakeDamage(int damage, bool IsHeadShot, bool /*IsCriticalHit*/) {
    ++hits;
    damageTaken += damage;
    // Other hits leave the zone last given to setAttackPoint.
    if (IsHeadShot) lastZone = combat::hit_zones::Head;
    showCount();
}

void TrainingDummy::showCount() {
    if (platform::TextMesh* text = sign.get()) {
        text->setText("Hits " + std::to_string(hits) + "  damage " + std::to_string(damageTaken));
    }
}

}  // namespace enemies
