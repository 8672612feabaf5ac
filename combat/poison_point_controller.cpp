/*
 * Controls one poison drop from a burst cloud. Its collider stays off until a short delay has
 * passed, after which the first ground or enemy it meets uses it up. A living enemy is poisoned
 * and struck at once with the same damageGet.
 */
#include "combat/poison_point_controller.h"

#include "combat/effect_damage.h"
#include "combat/enemy_combat.h"
#include "combat/enemy_controller.h"
#include "combat/hit_zones.h"
#include "combat/scene_tags.h"
#include "platform/core/engine.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/collision2d.h"

namespace combat {

void PoisonPointController::start() {
    if (auto* collider = gameObject().getComponent<platform::CircleCollider2D>()) collider->setEnabled(false);
}

void PoisonPointController::update() {
    timeActivateCollider -= engine().time().deltaTime;
    if (timeActivateCollider < 0.0f) {
        auto* collider = gameObject().getComponent<platform::CircleCollider2D>();
        if (collider && !collider->enabled()) collider->setEnabled(true);
    }
}

void PoisonPointController::onCollisionEnter(const platform::Collision2D& collision) {
    // A drop already marked for destruction may still report contacts; this keeps it from hitting
    // twice.
    if (!collision.gameObject || gameObject().isBeingDestroyed()) return;
    platform::GameObject& other = *collision.gameObject;
    if (other.compareTag(scene_tags::Ground) || other.compareTag(scene_tags::GroundOnSky)) {
        engine().destroy(gameObject());
        return;
    }
    // Anything else leaves the drop in play.
    if (!other.compareTag(scene_tags::Enemy)) return;
    auto* enemy = other.getComponentInParent<EnemyController>();
    if (!enemy) return;
    if (!enemy->IsEnemyDead) {
        if (auto* effects = enemy->effectDamage.get()) {
            effects->IsGotArrowPoison = true;
            effects->damageGet = damageGet;
        }
        // The zone is set to the head, but the blow itself is passed as neither a head shot nor a
        // critical.
        enemy->attackPoint = hit_zones::Head;
        if (auto* combat = enemy->enemyCombat.get()) combat->TakeDamage(damageGet, false, false);
    }
    // A dead enemy uses up the drop too, without being hurt.
    engine().destroy(gameObject());
}

}  // namespace combat
