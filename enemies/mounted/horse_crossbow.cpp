/*
 * Runs the mounted crossbowman's attack from the horse's arrival to its turn for home.
 * EnemyHorseMove raises IsAttacking at the stop point; CheckAttack then counts two timers down
 * together, aiming in each step, shooting on the first and ending the cycle on the second. The
 * campaign controller changes only the angle source.
 */
#include "enemies/mounted/horse_crossbow.h"

#include "combat/archer.h"
#include "combat/pool_tags.h"
#include "enemies/mounted/horse_states.h"
#include "enemies/mounted/rider_shots.h"
#include "enemies/ranged/crossbowman.h"
#include "platform/core/engine.h"

namespace enemies {
namespace {

float angleFrom(const HorseEnemyController& rider, bool infinity) {
    const combat::Archer* archer = combat::archerOfMode(infinity);
    if (!archer) return 0.0f;
    return aimAngle(rider.transform().position(), archer->archerPosition());
}

}  // namespace

float HorseCrossBowEnemyController::GetPlayerPosition() { return angleFrom(*this, true); }

float HorseCrossCampaignController::GetPlayerPosition() { return angleFrom(*this, false); }

void HorseCrossBowEnemyController::CheckAttack() {
    // The timers stand still between stops, so each attack starts from the full values set at the
    // last reset.
    if (!IsAttacking) return;
    const float step = engine().time().deltaTime;
    timeWaitAttack -= step;
    timeWaitInstantiateArrow -= step;
    // The rider follows the archer with his crossbow through the whole cycle.
    const float a = GetPlayerPosition();
    // This is a world rotation, so it holds whatever way the parent is turned; an angle of 90
    // gives 0.
    if (upperBody) upperBody->transform().setEulerAngles({0.0f, 0.0f, 90.0f - a});
    if (!IsEnemyDead) currentState = horse_states::Attack;
    // IsDealDamage limits the cycle to one bolt. The release delay must not outlast the attack
    // time, or the reset below comes first and no bolt flies.
    if (timeWaitInstantiateArrow < 0.0f && !IsDealDamage) {
        Attack();
        IsDealDamage = true;
        IsTimeRotateBack = true;
    }
    if (timeWaitAttack < 0.0f) {
        askHorseToTurn();
        if (upperBody) upperBody->transform().setEulerAngles({0.0f, 0.0f, 0.0f});
        IsDealDamage = false;
        IsAttacking = false;
        currentState = lateAnimation;
        timeWaitAttack = timeWaitAttackSet;
        timeWaitInstantiateArrow = timeWaitInstantiateArrowSet;
        IsNewAttacking = true;
    }
}

void HorseCrossBowCombat::Attack() { boltAt(*this, false, combat::arrow_tags::EnemyArrow, true); }

void HorseCrossCampaignCombat::Attack() { boltAt(*this, true, combat::arrow_tags::EnemyArrowCampaign, false); }

}  // namespace enemies
