/*
 * Launches the boss's arrow, deals his sword blow and filters the harm done to him. It leans on
 * the controller for its rules: WasIntro decides whether a hit counts, and death is written into
 * the controller's flag and state before the base's Die runs.
 */
#include "enemies/bosses/secret_mask_boss_combat.h"

#include "combat/archer.h"
#include "combat/arrow_infinity.h"
#include "combat/enemy_stat.h"
#include "combat/pool_tags.h"
#include "enemies/bosses/secret_mask_boss_controller.h"
#include "enemies/bosses/secret_mask_boss_stat.h"
#include "enemies/bosses/secret_mask_states.h"
#include "enemies/foot/enemy_strike.h"
#include "enemies/foot/missile_launch.h"
#include "platform/physics/rigidbody2d.h"

namespace enemies {

void SecretMaskBossCombat::Attack() {
    const combat::Archer* archer = player();
    if (!archer || !enemyStat) return;
    const platform::Vec3 from = startPoint ? startPoint->transform().position() : transform().position();
    const platform::Vec3 end = endPoint ? endPoint->transform().position() : from;
    const platform::Vec3 d = end - from;
    const float r = reachTo(end, transform().position(), archer->archerPosition());
    platform::GameObject* arrow = launchMissile(*this, combat::arrow_tags::EnemyArrow, from, {d.x, d.y, d.z + 180.0f}, d, r);
    if (!arrow) return;
    // Set on the launched arrow itself, leaving the stat untouched for the sword: attackDamage 40
    // makes an arrow of 20.
    if (auto* flight = arrow->getComponent<combat::ArrowInfinity>()) flight->attackDamage = enemyStat->attackDamage * 0.5f;
}

void SecretMaskBossCombat::AttackSword() {
    // The controller calls this on each step of a swing, not once at its end.
    strikeArcher(*this, {attackPoint.get(), attackRange, playerLayer}, Foe::Infinity);
}

void SecretMaskBossCombat::TakeDamage(int damage, bool IsHeadShot, bool IsCriticalHit) {
    const auto* boss = dynamic_cast<const SecretMaskBossController*>(enemyController.get());
    if (!boss || !boss->WasIntro) return;
    EnemyCombat::TakeDamage(damage, IsHeadShot, IsCriticalHit);
    // A fatal hit leaves here, so the bar is not refreshed from this method.
    if (IsenemyDead || !enemyStat || enemyStat->health <= 0.0f) return;
    if (auto* bar = dynamic_cast<SecretBossStat*>(enemyStat.get())) bar->UpdateUI();
}

void SecretMaskBossCombat::EnemyDie(const std::string& currentEffect) {
    if (!enemyController) return;
    // endIntro makes the body kinematic for the bow phase; a boss killed then must be dynamic
    // again for gravity to act on him.
    if (platform::Rigidbody2D* body = enemyController->rb.get()) body->setKinematic(false);
    enemyController->IsEnemyDead = true;
    enemyController->currentState = secret_mask_states::Die;
    Die(currentEffect);
}

}  // namespace enemies
