/*
 * Drives the boss from his run-in through the intro and a standing bow phase to a weapon change,
 * then sword swings that end in leaps. update() refreshes the range and ground flags, lets stagger
 * and movement choose currentState, and sends it to the parts. CheckAttack advances the bow or
 * sword cycle; while IsAttacking is set, CheckAnimation keeps its hands off the state. A finished
 * swing sets WasAttack, which update() turns into a leap.
 */
#include "enemies/bosses/secret_mask_boss_controller.h"

#include "combat/enemy_stat.h"
#include "combat/scene_instance.h"
#include "enemies/bosses/boss_check_move.h"
#include "enemies/bosses/boss_move.h"
#include "enemies/bosses/secret_mask_body_part.h"
#include "enemies/bosses/secret_mask_boss_combat.h"
#include "enemies/bosses/secret_mask_states.h"
#include "infinity/run_links.h"
#include "platform/core/engine.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"

namespace enemies {

namespace states = secret_mask_states;

namespace {

// True when a collider in the given layers touches the circle. Without a point object the circle
// is centred on the boss himself.
bool overlaps(const combat::EnemyController& boss, const platform::Ref<platform::GameObject>& point, float range,
              std::uint32_t layers) {
    const platform::Vec3 centre = point ? point->transform().position() : boss.transform().position();
    return platform::PhysicsWorld::of(boss.engine())
               .overlapCircle(centre.xy(), range, platform::QueryFilter::layers(layers)) != nullptr;
}

}  // namespace

void SecretMaskBossController::setMoverStopped(bool stopped) {
    if (BossMove* mover = bossMove.get()) mover->IsStop = stopped;
}

void SecretMaskBossController::setMoveSpeed(float speed) {
    if (BossMove* mover = bossMove.get()) mover->moveSpeed = speed;
}

void SecretMaskBossController::setBodyKinematic(bool kinematic) {
    if (platform::Rigidbody2D* body = rb.get()) body->setKinematic(kinematic);
}

void SecretMaskBossController::SetUp(int level, float forceAttack) {
    EnemyController::SetUp(level, forceAttack);
    WasIntro = WasDropBow = IsOnRangeFight = IsOnrangeAttack = IsTimeDropBow = false;
    timeIntro = timeIntroSet;
    timeDropBow = timeDropBowSet;
    timeWaitAttackSword = timeWaitAttackSwordSet;
    timeJump = timeJumpSet;
    bossMove = gameObject().getComponent<BossMove>();
    bossCheckMove = gameObject().getComponent<BossCheckMove>();
    if (auto* run = combat::sceneInstance<infinity::InfinityRun>()) run->StartIntro(timeBetweenDropCamera);
    if (BossMove* mover = bossMove.get()) mover->SetUp();
    setBodyKinematic(false);
}

void SecretMaskBossController::update() {
    // Goes first so that, in the step the sword is ready, the checks below already see WasDropBow.
    CheckDropBow();
    CheckRangeFight();
    CheckRangeAttack();
    CheckGround();
    if (!IsEnemyDead && isArcherAlive()) {
        if (!IsOnrangeAttack) CheckKnockBack();
        CheckAnimation();
    }
    // A swing that ended in the step that killed him leaves no leap: he lies where he fell.
    if (WasAttack && IsEnemyDead) WasAttack = false;
    if (WasAttack) {
        leap();
    } else if (!IsTimeJump) {
        SetSecretMaskAnimation();
        return;
    }
    timeJump -= engine().time().deltaTime;
    // Both conditions are needed: at take-off he may still touch the ground, so the countdown
    // keeps the leap from ending at once, and a countdown that runs out in the air waits for the
    // landing.
    if (timeJump < 0.0f && IsTouchGround) {
        IsTimeJump = false;
        timeJump = timeJumpSet;
    }
    SetSecretMaskAnimation();
}

void SecretMaskBossController::leap() {
    currentState = states::Jump;
    // A jumpSpeed of 5 gives 5 to the right and 10 upwards.
    if (platform::Rigidbody2D* body = rb.get()) body->setVelocity(platform::Vec2{1.0f, 2.0f} * jumpSpeed);
    IsTimeJump = true;
    // Reach must be found anew after the leap; CheckRangeAttack does not look until IsTimeJump is
    // cleared.
    IsOnrangeAttack = false;
    WasAttack = false;
}

void SecretMaskBossController::CheckDropBow() {
    if (!IsTimeDropBow) return;
    if (IsEnemyDead) {
        // He fell while changing weapons: he lies as he fell, the sword is never drawn.
        IsTimeDropBow = false;
        timeDropBow = timeDropBowSet;
        return;
    }
    // The bow is thrown away: a shot in progress ends with it, so no arrow leaves while he
    // draws his sword and his first sword cycle starts only when he has the archer in reach.
    if (IsAttacking) cancelAttackCycle();
    // The world angle is levelled here on each step of the change, whereas cancelAttackCycle
    // clears the local one.
    if (platform::GameObject* upper = upperBody.get()) {
        const platform::Vec3 e = upper->transform().eulerAngles();
        upper->transform().setEulerAngles({e.x, e.y, 0.0f});
    }
    currentState = states::DropBowDrawSword;
    timeDropBow -= engine().time().deltaTime;
    if (timeDropBow < 0.0f) {
        IsTimeDropBow = false;
        WasDropBow = true;
        timeDropBow = timeDropBowSet;
        // Ends the kinematic spell begun by endIntro, so gravity can bring him down from his
        // leaps.
        setBodyKinematic(false);
    }
}

void SecretMaskBossController::CheckRangeFight() {
    if (bossCheckMove && bossCheckMove->IsOnRangeFight) IsOnRangeFight = true;
}

void SecretMaskBossController::CheckRangeAttack() {
    // Once found, reach stays set until a leap clears it, even if the archer's collider leaves the
    // circle.
    if (IsTimeJump || IsOnrangeAttack) return;
    if (overlaps(*this, checkAttackPoint, checkAttackRange, playerLayerMask)) IsOnrangeAttack = true;
}

void SecretMaskBossController::CheckGround() { IsTouchGround = overlaps(*this, checkGroundPoint, checkGroundRange, ground); }

void SecretMaskBossController::endIntro() {
    WasIntro = true;
    if (auto* archer = combat::sceneInstance<infinity::InfinityRunArcher>()) archer->setIsIntro(false);
    if (auto* run = combat::sceneInstance<infinity::InfinityRun>()) run->EndIntro();
    timeIntro = timeIntroSet;
    // Holds him in place as a kinematic body through the bow phase, until the sword is drawn or he
    // dies.
    setBodyKinematic(true);
}

void SecretMaskBossController::CheckAnimation() {
    // The weapon change and the attack cycles set currentState themselves; going on would
    // overwrite it with running or idling.
    if (IsTimeDropBow || IsAttacking) return;
    if (IsKnockBack) {
        setMoveSpeed(0.0f);
        return;
    }
    if (IsTimeJump) return;
    if (!IsOnRangeFight) {
        currentState = states::RunToIntro;
    } else if (!WasIntro) {
        currentState = states::Intro;
        if (auto* archer = combat::sceneInstance<infinity::InfinityRunArcher>()) archer->setIsIntro(true);
        setMoverStopped(true);
        timeIntro -= engine().time().deltaTime;
        if (timeIntro < 0.0f) endIntro();
    } else if (WasDropBow && !IsOnrangeAttack) {
        currentState = states::Run;
        setMoverStopped(false);
        setMoveSpeed(runSpeed);
    } else {
        // With the bow he stands and shoots whatever the distance; with the sword he stops here
        // only when the archer is in reach.
        currentState = WasDropBow ? states::IdleSword : states::IdleBow;
        setMoverStopped(true);
    }
}

// Puts both weapons' cycles back to their start: countdowns full, no damage dealt, and a fresh
// lean due for the next shot.
void SecretMaskBossController::cancelAttackCycle() {
    IsDealDamage = false;
    IsAttacking = false;
    timeWaitAttack = timeWaitAttackSet;
    timeWaitInstantiateArrow = timeWaitInstantiateArrowSet;
    timeWaitAttackSword = timeWaitAttackSwordSet;
    WasRandomZ = false;
    IsNewAttacking = true;
    // A lean cut short is not undone by a later shot (that one turns back only its own lean),
    // so the cancelled one is undone here: the aim never drifts from stagger to stagger.
    WasRotate = false;
    IsTimeRotateBack = false;
    timeRotate = timeRotateBack = timeRotateSet;
    if (platform::GameObject* upper = upperBody.get()) {
        const platform::Vec3 e = upper->transform().localEulerAngles();
        upper->transform().setLocalEulerAngles({e.x, e.y, 0.0f});
    }
}

void SecretMaskBossController::CheckKnockBack() {
    // Frozen, he keeps the stagger pending: its countdown does not move until the freeze is over.
    if (isFrozen() || !IsKnockBack) return;
    currentState = WasDropBow ? states::KnockBackSword : states::KnockBackBow;
    // Repeated on each step of the stagger, because CheckAttack does not test IsKnockBack and may
    // start a cycle meanwhile.
    cancelAttackCycle();
    timeKnockBack -= engine().time().deltaTime;
    if (timeKnockBack < 0.0f) {
        IsKnockBack = false;
        timeKnockBack = timeKnockBackSet;
    }
}

void SecretMaskBossController::CheckAttack() {
    if (!IsOnRangeFight || !WasIntro || IsTimeDropBow) return;
    const platform::Time& time = engine().time();
    // The bow needs no reach, the sword does. A cycle already begun carries on below either way.
    if (!WasDropBow || IsOnrangeAttack) {
        if (time.time > timeAttack) {
            IsAttacking = true;
            const float speed = enemyStat ? enemyStat->attackSpeed : 0.0f;
            // A speed of 0.5 sets the next attack 2 seconds on. Zero, or no stat, pushes it a
            // billion seconds away, so in practice one attack is all he makes.
            timeAttack = time.time + (speed > 0.0f ? 1.0 / speed : 1e9);
        }
    }
    if (!IsAttacking) return;
    const float step = time.deltaTime;
    if (WasDropBow) {
        timeWaitAttackSword -= step;
        if (!IsEnemyDead) currentState = states::AttackSword;
        AttackSword();
        if (timeWaitAttackSword < 0.0f) {
            IsDealDamage = false;
            IsAttacking = false;
            timeWaitAttackSword = timeWaitAttackSwordSet;
            // The leap itself happens in update(), which takes this flag and clears it. With the
            // archer dead he stays where he is.
            if (isArcherAlive()) WasAttack = true;
        }
        return;
    }
    runBowCycle(step);
}

void SecretMaskBossController::tiltUpperBody(float degrees) {
    platform::GameObject* upper = upperBody.get();
    if (!upper) return;
    const platform::Vec3 e = upper->transform().localEulerAngles();
    upper->transform().setLocalEulerAngles({e.x, e.y, e.z + degrees});
}

void SecretMaskBossController::runBowCycle(float step) {
    if (!WasRotate && IsNewAttacking) {
        timeRotate -= step;
        // One rate is drawn per shot and kept, since the way back needs the same value. With
        // minRandom 1 and maxRandom 4, z is -10, -20 or -30.
        if (!WasRandomZ) {
            // Half the soldiers' rate and the other way: his bow tilts back, and slower.
            z = -10 * engine().random().rangeInclusive(minRandom, maxRandom - 1);
            WasRandomZ = true;
        }
        // At z = -20 this turns him by -40 degrees a second, so a quarter of a second leans him
        // about 10 degrees.
        tiltUpperBody(step * static_cast<float>(z) * 2.0f);
        if (timeRotate < 0.0f) {
            WasRotate = true;
            IsNewAttacking = false;
            timeRotate = timeRotateSet;
        }
    }
    timeWaitAttack -= step;
    timeWaitInstantiateArrow -= step;
    currentState = states::AttackBow;
    if (timeWaitInstantiateArrow < 0.0f && !IsDealDamage) {
        Attack();
        IsDealDamage = true;
        IsTimeRotateBack = true;
    }
    // The return waits for both the arrow to be gone and the lean to be finished, so the two tilts
    // never run against each other.
    if (IsTimeRotateBack && WasRotate) {
        timeRotateBack -= step;
        // The sign is reversed and the time is again timeRotateSet, so the lean is roughly undone:
        // z = -20 now gives about +40 degrees a second.
        tiltUpperBody(step * static_cast<float>(-z) * 2.001f);
        if (timeRotateBack < 0.0f) {
            WasRotate = false;
            IsTimeRotateBack = false;
            timeRotateBack = timeRotateSet;
        }
    }
    if (timeWaitAttack < 0.0f) {
        IsDealDamage = false;
        IsAttacking = false;
        timeWaitAttack = timeWaitAttackSet;
        timeWaitInstantiateArrow = timeWaitInstantiateArrowSet;
        currentState = states::IdleBow;
        // Lets the next shot draw a new rate and lean again.
        WasRandomZ = false;
        IsNewAttacking = true;
    }
}

void SecretMaskBossController::AttackSword() {
    if (auto* combat = dynamic_cast<SecretMaskBossCombat*>(enemyCombat.get())) combat->AttackSword();
}

void SecretMaskBossController::SetSecretMaskAnimation() {
    // CheckAnimation is skipped once the archer is dead, so he is settled into idle here. A leap
    // or weapon change is left to play out.
    if (isArcherDead() && !IsEnemyDead) {
        if (currentState != states::Jump && currentState != states::DropBowDrawSword) {
            currentState = WasDropBow ? states::IdleSword : states::IdleBow;
        }
    }
    for (const auto& part : arrSecretMaskBossBodyPart) {
        if (!part) continue;
        if (auto* body = part->getComponent<SecretMaskBossBodyPart>()) body->SetCharacterState(currentState);
    }
}

}  // namespace enemies
