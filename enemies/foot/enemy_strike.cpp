/*
 * Resolves one melee blow as a circle query on the archer's layers. The controller's IsDealDamage
 * flag is shared with the attack cycle: it blocks further blows once set here, so this can be
 * called in every step.
 */
#include "enemies/foot/enemy_strike.h"

#include "combat/archer.h"
#include "combat/enemy_combat.h"
#include "combat/enemy_controller.h"
#include "combat/enemy_stat.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/physics_world.h"

namespace enemies {

bool strikeArcher(combat::EnemyCombat& soldier, const StrikeReach& reach, Foe foe) {
    combat::EnemyController* controller = soldier.enemyController.get();
    combat::EnemyStat* stat = soldier.enemyStat.get();
    if (!controller || !stat) return false;
    const platform::Vec3 centre = reach.centre ? reach.centre->transform().position() : soldier.transform().position();
    platform::Collider2D* touched = platform::PhysicsWorld::of(soldier.engine())
                                        .overlapCircle(centre.xy(), reach.radius, platform::QueryFilter::layers(reach.layers));
    // An empty circle leaves the flag clear, so a later step of the same cycle can still hit.
    if (!touched || controller->IsDealDamage) return false;
    // The archer's combat component, on the struck zone's object or above it.
    combat::Archer* archer = nullptr;
    if (foe == Foe::Campaign) {
        archer = touched->gameObject().getComponentInParent<combat::CampaignArcher>();
    } else {
        archer = touched->gameObject().getComponentInParent<combat::InfinityArcher>();
    }
    // The cast drops the fraction: 12.9 attack damage lands as 12.
    if (archer) archer->TakeDamage(static_cast<int>(stat->attackDamage), false, false);
    // Any touched collider spends the blow, even one without an archer component; the result is
    // then false.
    controller->IsDealDamage = true;
    return archer != nullptr;
}

}  // namespace enemies
