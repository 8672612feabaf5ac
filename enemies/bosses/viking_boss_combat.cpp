/*
 * Carries the Viking's fight in both directions: Attack hands his strike circle to strikeArcher,
 * and TakeDamage takes the health off, may mark a flinch, shows the number and then either starts
 * his death or refreshes the bar. The controller's flags decide whether a hit counts at all.
 */
#include "enemies/bosses/viking_boss_combat.h"

#include "combat/archer.h"
#include "combat/death_effects.h"
#include "combat/enemy_stat.h"
#include "combat/pop_up_damage.h"
#include "enemies/bosses/viking_boss_controller.h"
#include "enemies/bosses/viking_boss_stat.h"
#include "enemies/foot/enemy_strike.h"

#include <string>

namespace enemies {

void VikingBossCombat::Attack() { strikeArcher(*this, {attackPoint.get(), attackRange, playerLayer}, Foe::Infinity); }

void VikingBossCombat::TakeDamage(int damage, bool IsHeadShot, bool IsCriticalHit) {
    auto* viking = dynamic_cast<VikingBossController*>(enemyController.get());
    combat::EnemyStat* stat = enemyStat.get();
    if (!viking || !stat || !viking->WasSmile || IsenemyDead || viking->IsEnemyDead) return;
    showHitParticle(viking->attackPoint);
    stat->health -= static_cast<float>(damage);
    if (viking->WasShieldBroken && !viking->IsOnRangeAttack) viking->IsKnockBack = true;
    combat::showDamagePopup(gameObject(), damage, IsCriticalHit && !IsHeadShot, IsHeadShot);
    // A hit of 45 on 30 health leaves -15 and ends here, before the bar is refreshed. The fire
    // death is named only when an archer is found and has the fire skill.
    if (stat->health <= 0.0f) {
        const combat::Archer* archer = player();
        EnemyDie(archer && archer->arrowSkills().IsGotFireSkill ? std::string(combat::death_effects::Fire) : std::string());
        return;
    }
    if (auto* bar = dynamic_cast<VikingBossStat*>(stat)) bar->UpdateUI();
}

}  // namespace enemies
