/*
 * Turns a missile's touch on the infinity archer into damage by zone and roll, and pins the
 * missile to whatever it ends its flight in.
 */
#include "combat/if_enemy_arrow.h"

#include "combat/archer.h"
#include "combat/hit_zones.h"
#include "combat/scene_instance.h"
#include "combat/scene_tags.h"
#include "platform/core/engine.h"
#include "platform/physics/collision2d.h"

namespace combat {

// With attackDamage 20 a head hit deals 40 plus its roll, a plain hit 20 plus its roll, and a roll
// of 9 or less 30 plus a wider one. Fractions are cut off before the roll is added.
void IfEnemyArrow::SetDealDamage(platform::Collider2D& /*attackPointCollider*/, const std::string& attackPoint) {
    InfinityArcher* archer = sceneInstance<InfinityArcher>();
    if (!archer) return;
    platform::Random& random = engine().random();
    const int A = static_cast<int>(attackDamage);
    archer->setAttackPoint(attackPoint);
    if (attackPoint == hit_zones::Head) {
        archer->TakeDamage(random.range(0, 30) + A * 2, true, false);
        return;
    }
    const int r = random.range(1, 100);
    if (r > 9) {
        archer->TakeDamage(random.range(0, 10) + A, false, false);
    } else {
        archer->TakeDamage(random.range(0, 20) + static_cast<int>(attackDamage * 150.0f / 100.0f), false, true);
    }
}

void IfEnemyArrow::onCollisionEnter(const platform::Collision2D& collision) {
    if (!collision.gameObject) return;
    const platform::GameObject& other = *collision.gameObject;
    // The archer's helmet neither holds the missile nor turns its collider off.
    if (other.compareTag(scene_tags::HelmPlayer)) return;
    if (other.compareTag(scene_tags::Ground) || other.compareTag(scene_tags::Player)) {
        stick(collision);
        setBoxColliderEnabled(false);
    }
}

}  // namespace combat
