/*
 * Ties the shared player-arrow behaviour to the campaign archer and works out what a hit costs an
 * enemy. The bow's damage is read from the archer at the moment of the hit, not at launch.
 */
#include "combat/campaignplayer_arrow.h"

#include "combat/archer.h"
#include "combat/enemy_combat.h"
#include "combat/hit_zones.h"
#include "combat/scene_instance.h"

namespace combat {

Archer* CampaignplayerArrow::player() const { return sceneInstance<CampaignArcher>(); }

void CampaignplayerArrow::Setup() { armArrow(true); }

void CampaignplayerArrow::update() {
    ArrowInfinity::update();
    pierce();
}

void CampaignplayerArrow::IsTouchEnemy() { probeTargets(true); }

void CampaignplayerArrow::SetDealDamage(platform::Collider2D& attackPointCollider, const std::string& attackPoint) {
    dealToEnemy(attackPointCollider, attackPoint);
}

void CampaignplayerArrow::SetTakeDamage(EnemyCombat& EC) {
    const Archer* archer = player();
    // With no archer in the scene the enemy gets neither damage nor effects.
    if (!archer) return;
    const float D = archer->attackDamage();
    if (zone_ == hit_zones::Head) {
        attackDamage = D * 3.0f;
        EC.TakeDamage(static_cast<int>(attackDamage), true, false);
    } else {
        // A bow damage of 12.5 gives 37 on the head, 12 on a plain hit and 25 on a critical.
        const int r = engine().random().range(1, 100);
        if (r >= 30) {
            attackDamage = D;
            EC.TakeDamage(static_cast<int>(D), false, false);
        } else {
            attackDamage = 2.0f * D;
            EC.TakeDamage(static_cast<int>(2.0f * D), false, true);
        }
    }
    applyEffects(EC);
}

}  // namespace combat
