/*
 * Rolls the damage of an enemy missile's hit and gives it to the campaign archer, with the zone
 * set before the damage call.
 */
#include "combat/campaign_enemy_arrow.h"

#include "combat/archer.h"
#include "combat/hit_zones.h"
#include "combat/scene_instance.h"
#include "platform/core/engine.h"

namespace combat {

void CampaignEnemyArrow::SetDealDamage(platform::Collider2D& /*attackPointCollider*/, const std::string& attackPoint) {
    CampaignArcher* archer = sceneInstance<CampaignArcher>();
    if (!archer) return;
    platform::Random& random = engine().random();
    const int A = static_cast<int>(attackDamage);
    archer->setAttackPoint(attackPoint);
    if (attackPoint == hit_zones::Head) {
        archer->TakeDamage(random.range(0, 5) + A * 2, true, false);
        return;
    }
    const int r = random.range(1, 100);
    const int u = random.range(0, 5);
    if (r >= 20) {
        archer->TakeDamage(u + A, false, false);
    } else {
        // The factor applies before the cut to a whole number: an attackDamage of 15 gives 22.5,
        // so 22 plus the roll.
        archer->TakeDamage(u + static_cast<int>(attackDamage * 150.0f / 100.0f), false, true);
    }
}

}  // namespace combat
