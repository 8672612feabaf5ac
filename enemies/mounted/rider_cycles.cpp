/*
 * Advances one mounted attack by a single step per call, with all progress held in the
 * controller's own timers and flags. The lean, the release and the straightening each have their
 * own countdown, and the attack countdown closes the cycle and rearms it.
 */
#include "enemies/mounted/rider_cycles.h"

#include "enemies/mounted/horse_enemy.h"
#include "enemies/mounted/horse_states.h"
#include "platform/core/engine.h"

namespace enemies {

void runMountedTiltedCycle(HorseEnemyController& c) {
    if (!c.IsAttacking) return;
    const float step = c.engine().time().deltaTime;

    if (!c.WasRotate && c.IsNewAttacking) {
        c.timeRotate -= step;
        if (!c.WasRandomZ) {
            // The upper limit itself is not drawn: limits 1 and 4 give z of 20, 40 or 60, so a
            // lean of 40, 80 or 120 degrees per second.
            c.z = 20 * c.engine().random().rangeInclusive(c.minRandom, c.maxRandom - 1);
            c.WasRandomZ = true;
        }
        c.turnUpperBody(step * static_cast<float>(c.z) * 2.0f);
        if (c.timeRotate < 0.0f) {
            c.WasRotate = true;
            c.IsNewAttacking = false;
            c.timeRotate = c.timeRotateSet;
        }
    }

    // Once the state is Attack it must not be remembered, or the rider would return to Attack when
    // the cycle ends.
    if (c.currentState != horse_states::Attack) c.lateAnimation = c.currentState;
    c.timeWaitInstantiateArrow -= step;
    c.timeWaitAttack -= step;
    if (!c.IsEnemyDead) c.currentState = horse_states::Attack;
    if (c.timeWaitInstantiateArrow < 0.0f && !c.IsDealDamage) {
        c.Attack();
        c.IsDealDamage = true;
        c.IsTimeRotateBack = true;
    }

    // Straightening waits for both the release and the finished lean, whichever comes later.
    if (c.IsTimeRotateBack && c.WasRotate) {
        c.timeRotateBack -= step;
        // A hair more than the forward turn, as the bowmen on foot do.
        c.turnUpperBody(step * static_cast<float>(-c.z) * 2.001f);
        if (c.timeRotateBack < 0.0f) {
            c.WasRotate = false;
            c.IsTimeRotateBack = false;
            c.timeRotateBack = c.timeRotateSet;
        }
    }

    if (c.timeWaitAttack < 0.0f) {
        c.askHorseToTurn();
        c.currentState = c.lateAnimation;
        c.IsDealDamage = false;
        c.IsAttacking = false;
        c.timeWaitAttack = c.timeWaitAttackSet;
        c.timeWaitInstantiateArrow = c.timeWaitInstantiateArrowSet;
        c.WasRandomZ = false;
        c.IsNewAttacking = true;
    }
}

}  // namespace enemies
