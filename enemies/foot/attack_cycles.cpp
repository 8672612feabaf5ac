/*
 * Runs the attack cycles of enemies as free functions that keep all their state in the controller
 * passed in. Each cycle starts when the attack time is due, counts its timers down by the frame
 * step, and refills them at the end. The melee form strikes throughout, the throwing form releases
 * once, and the tilted form also turns the first body part before the release and back after it.
 * They are meant to be called every frame, as a call advances the timers by one step.
 */
#include "enemies/foot/attack_cycles.h"

#include "combat/animation_states.h"
#include "combat/enemy_controller.h"
#include "combat/enemy_move.h"
#include "combat/enemy_stat.h"
#include "platform/core/engine.h"

namespace enemies {
namespace {

using combat::EnemyController;

// A new cycle begins when the next attack is due.
void startIfDue(EnemyController& c) {
    // The next attack is timed from the start of this one: an attack speed of 2 makes it due 0.5
    // seconds later.
    const platform::Time& time = c.engine().time();
    if (time.time <= c.timeAttack) return;
    c.IsAttacking = true;
    const float speed = c.enemyStat ? c.enemyStat->attackSpeed : 0.0f;
    // A kind without an attack speed never attacks twice.
    c.timeAttack = time.time + (speed > 0.0f ? 1.0 / speed : 1e9);
}

void rememberLateState(EnemyController& c) {
    // From the second frame of a cycle the state is already Attack; storing that would leave
    // nothing to return to when the cycle ends.
    if (c.currentState != combat::enemy_states::Attack) c.lateAnimation = c.currentState;
}

void turnFirstPart(EnemyController& c, float degrees) {
    if (c.arrEnemyPart.empty() || !c.arrEnemyPart.front()) return;
    platform::Transform& part = c.arrEnemyPart.front()->transform();
    const platform::Vec3 e = part.localEulerAngles();
    part.setLocalEulerAngles({e.x, e.y, e.z + degrees});
}

}  // namespace

bool walkerInRange(const EnemyController& controller) {
    const auto* walker = controller.gameObject().getComponent<combat::EnemyMove>();
    return walker && walker->IsInAttackRange;
}

void runMeleeCycle(EnemyController& c, combat::EnemyMove* walker) {
    if (!walker) return;
    // Range matters only for starting: a walker that loses its target mid-swing still finishes the
    // cycle.
    if (walker->IsInAttackRange) startIfDue(c);
    if (!c.IsAttacking) return;
    rememberLateState(c);
    c.timeWaitAttack -= c.engine().time().deltaTime;
    if (!c.IsEnemyDead) c.currentState = combat::enemy_states::Attack;
    c.Attack();
    if (c.timeWaitAttack < 0.0f) {
        c.currentState = walkerInRange(c) ? combat::enemy_states::Idle : c.lateAnimation;
        c.IsAttacking = false;
        c.IsDealDamage = false;
        c.timeWaitAttack = c.timeWaitAttackSet;
    }
}

void runThrowCycle(EnemyController& c) {
    startIfDue(c);
    if (!c.IsAttacking) return;
    rememberLateState(c);
    const float step = c.engine().time().deltaTime;
    // Both timers run from the start of the cycle. With 0.3 and 0.8 seconds, the throw comes on
    // the first frame past 0.3 and the cycle ends past 0.8; IsDealDamage keeps it to one throw.
    c.timeWaitInstantiateArrow -= step;
    c.timeWaitAttack -= step;
    if (!c.IsEnemyDead) c.currentState = combat::enemy_states::Attack;
    if (c.timeWaitInstantiateArrow < 0.0f && !c.IsDealDamage) {
        c.Attack();
        c.IsDealDamage = true;
    }
    if (c.timeWaitAttack < 0.0f) {
        c.IsDealDamage = false;
        c.IsAttacking = false;
        c.currentState = c.lateAnimation;
        c.timeWaitAttack = c.timeWaitAttackSet;
        c.timeWaitInstantiateArrow = c.timeWaitInstantiateArrowSet;
    }
}

void runTiltedThrowCycle(EnemyController& c) {
    startIfDue(c);
    if (!c.IsAttacking) return;
    const float step = c.engine().time().deltaTime;

    if (!c.WasRotate && c.IsNewAttacking) {
        c.timeRotate -= step;
        if (!c.WasRandomZ) {
            // The upper bound is left out: a range of 0 to 3 draws 0, 1 or 2, giving 0, 20 or 40.
            // WasRandomZ holds that draw for the whole cycle.
            c.z = 20 * c.engine().random().rangeInclusive(c.minRandom, c.maxRandom - 1);
            c.WasRandomZ = true;
        }
        // The turn is spread over the frames at twice the drawn value per second, so 40 over a
        // timeRotate of 0.5 seconds adds up to about 40 degrees.
        turnFirstPart(c, step * static_cast<float>(c.z) * 2.0f);
        if (c.timeRotate < 0.0f) {
            c.WasRotate = true;
            c.IsNewAttacking = false;
            c.timeRotate = c.timeRotateSet;
        }
    }

    rememberLateState(c);
    c.timeWaitInstantiateArrow -= step;
    c.timeWaitAttack -= step;
    if (!c.IsEnemyDead) c.currentState = combat::enemy_states::Attack;
    if (c.timeWaitInstantiateArrow < 0.0f && !c.IsDealDamage) {
        c.Attack();
        c.IsDealDamage = true;
        c.IsTimeRotateBack = true;
    }

    // Turning back needs both the release and a finished forward turn, so the two turns never
    // overlap. Its timer is refilled from timeRotateSet, the same length as the forward turn.
    if (c.IsTimeRotateBack && c.WasRotate) {
        c.timeRotateBack -= step;
        // A hair more than the forward turn, as the bowmen have always done.
        turnFirstPart(c, step * static_cast<float>(-c.z) * 2.001f);
        if (c.timeRotateBack < 0.0f) {
            c.WasRotate = false;
            c.IsTimeRotateBack = false;
            c.timeRotateBack = c.timeRotateSet;
        }
    }

    if (c.timeWaitAttack < 0.0f) {
        c.currentState = walkerInRange(c) ? combat::enemy_states::Idle : c.lateAnimation;
        c.IsDealDamage = false;
        c.IsAttacking = false;
        c.timeWaitAttack = c.timeWaitAttackSet;
        c.timeWaitInstantiateArrow = c.timeWaitInstantiateArrowSet;
        // Rearms the tilt, so the next cycle draws a new angle and turns forward again.
        c.WasRandomZ = false;
        c.IsNewAttacking = true;
    }
}

}  // namespace enemies
