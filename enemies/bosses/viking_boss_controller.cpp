/*
 * Drives the Viking frame by frame from a few flags and countdown timers. update() first settles
 * the shield drop, then, while both fighters live, refreshes the ranges, the stagger and the
 * state, and finally hands the state to the body parts. CheckAttack runs the swing and is not
 * called from update() here; it shares currentState, IsAttacking and IsOnRangeAttack with
 * CheckAnimation. Movement goes through the mover's stop flag and speed, both left alone when
 * there is no mover.
 */
#include "enemies/bosses/viking_boss_controller.h"

#include "combat/enemy_stat.h"
#include "combat/scene_instance.h"
#include "enemies/bosses/boss_check_move.h"
#include "enemies/bosses/boss_move.h"
#include "enemies/bosses/viking_body_part.h"
#include "enemies/bosses/viking_states.h"
#include "infinity/run_links.h"
#include "platform/core/engine.h"
#include "platform/physics/physics_world.h"
#include "platform/render/renderer.h"

namespace enemies {

namespace states = viking_states;

// The mover and the range check are looked up on the boss's own object and may be absent. The
// smile and shield timers are filled here because update() only counts them down and refills them
// when they run out.
void VikingBossController::SetUp(int level, float forceAttack) {
    EnemyController::SetUp(level, forceAttack);
    bossCheckMove = gameObject().getComponent<BossCheckMove>();
    bossMove = gameObject().getComponent<BossMove>();
    if (auto* screens = combat::sceneInstance<infinity::InfinityScreens>()) screens->ActivateIntroUI(timeBetweenDropCamera);
    if (BossMove* mover = bossMove.get()) mover->SetUp();
    IsOnRangeFight = WasSmile = WasSetLayer = false;
    timeDropShield = timeDropShieldSet;
    timeSmile = timeSmileSet;
}

bool VikingBossController::moverStopped() const { return bossMove && bossMove->IsStop; }

void VikingBossController::setMoverStopped(bool stopped) {
    if (BossMove* mover = bossMove.get()) mover->IsStop = stopped;
}

void VikingBossController::setMoveSpeed(float speed) {
    if (BossMove* mover = bossMove.get()) mover->moveSpeed = speed;
}

void VikingBossController::update() {
    // Runs once per broken shield, with WasSetLayer as the latch. WasShieldBroken is raised
    // further down in update(), so the new layer and skin appear on the frame after the drop ends.
    if (WasShieldBroken && !WasSetLayer) {
        // Without the shield in front of him he is drawn behind what used to be behind it.
        if (!arrBodyPartViking.empty() && arrBodyPartViking.front()) {
            if (auto* renderer = arrBodyPartViking.front()->getComponent<platform::Renderer>()) renderer->setOrderInLayer(0);
        }
        for (const auto& part : arrBodyPartViking) {
            if (!part) continue;
            if (auto* body = part->getComponent<BodyPartVikingBoss>()) body->wearShieldlessSkin();
        }
        WasSetLayer = true;
    }
    if (IsOnTimeDropShield && IsEnemyDead) {
        // He fell while dropping his shield: he lies as he fell, the drop is never finished.
        IsOnTimeDropShield = false;
        timeDropShield = timeDropShieldSet;
    }
    if (IsOnTimeDropShield) {
        currentState = states::ShieldBroken;
        timeDropShield -= engine().time().deltaTime;
        if (timeDropShield < 0.0f) {
            timeDropShield = timeDropShieldSet;
            // The drop flag is cleared in this same block, before CheckAnimation runs, so with a
            // living archer a fresh state can already replace lateAnimation in this frame.
            currentState = lateAnimation;
            WasShieldBroken = true;
            setMoverStopped(false);
            IsOnTimeDropShield = false;
        }
    }
    if (!IsEnemyDead && isArcherAlive()) {
        CheckAttackRange();
        CheckKnockBack();
        CheckAnimation();
    }
    SetVikingAnimation();
}

// Without a check point the circle is centred on the boss himself. A miss leaves IsOnRangeAttack
// as it was, while IsOnRangeFight follows the range check on each call and is false without one,
// which keeps him charging.
void VikingBossController::CheckAttackRange() {
    const platform::Vec3 centre = checkAttackPoint ? checkAttackPoint->transform().position() : transform().position();
    if (platform::PhysicsWorld::of(engine()).overlapCircle(centre.xy(), checkAttackRange,
                                                           platform::QueryFilter::layers(playerLayer))) {
        IsOnRangeAttack = true;
    }
    IsOnRangeFight = bossCheckMove && bossCheckMove->IsOnRangeFight;
}

// Lets go of everything the smile held: the archer, the mover and the intro screen. WasSmile also
// opens him to damage in VikingBossCombat.
void VikingBossController::endSmile() {
    WasSmile = true;
    if (auto* archer = combat::sceneInstance<infinity::InfinityRunArcher>()) archer->setIsIntro(false);
    setMoverStopped(false);
    timeSmile = timeSmileSet;
    if (auto* screens = combat::sceneInstance<infinity::InfinityScreens>()) screens->DeactivateIntroUI();
}

// Picks the state by priority: shield drop, charge, smile, advance, then idle. The order matters,
// since the charge branch releases a mover that the attack range check just above it has stopped.
void VikingBossController::CheckAnimation() {
    if (IsOnTimeDropShield) return;
    if (IsOnRangeAttack && !moverStopped()) setMoverStopped(true);
    if (!IsOnRangeFight) {
        currentState = states::SmileRunTo;
        setMoverStopped(false);
        setMoveSpeed(chargeSpeed);
    } else if (!WasSmile) {
        currentState = states::Smile;
        if (auto* archer = combat::sceneInstance<infinity::InfinityRunArcher>()) archer->setIsIntro(true);
        setMoverStopped(true);
        timeSmile -= engine().time().deltaTime;
        if (timeSmile < 0.0f) endSmile();
    } else if (!IsOnRangeAttack && !moverStopped()) {
        // Speed zero is used rather than the stop flag, because a stopped mover would fail this
        // branch's own condition and drop him into idle.
        if (IsKnockBack) {
            // The stagger holds him where he stands; its state stays.
            setMoveSpeed(0.0f);
        } else if (WasShieldBroken) {
            currentState = states::MoveNoShield;
            setMoveSpeed(moveSpeedNoShield);
        } else {
            currentState = states::MoveShield;
            setMoveSpeed(moveSpeedShield);
        }
    } else if (!IsAttacking) {
        // Reached in attack range or with the mover stopped. During a swing the state is left
        // alone, so the attack animation set by CheckAttack is kept.
        currentState = WasShieldBroken ? states::IdleNoShield : states::Idle;
    }
}

void VikingBossController::CheckAttack() {
    if (!IsOnRangeAttack) return;
    const platform::Time& time = engine().time();
    if (time.time > timeAttack) {
        IsAttacking = true;
        // The wait counts from the start of the swing, not its end: an attack speed of 0.5 makes
        // the next swing due 2 seconds after this one began.
        const float speed = enemyStat ? enemyStat->attackSpeed : 0.0f;
        // A boss without an attack speed never swings twice.
        timeAttack = time.time + (speed > 0.0f ? 1.0 / speed : 1e9);
    }
    if (!IsAttacking) return;
    if (!IsEnemyDead) currentState = WasShieldBroken ? states::AttackNoShield : states::AttackShield;
    // Called on each frame of the swing, not just the first. IsDealDamage is cleared when the
    // swing ends, ready for the next one.
    Attack();
    timeWaitAttack -= time.deltaTime;
    if (timeWaitAttack < 0.0f) {
        IsAttacking = false;
        IsDealDamage = false;
        timeWaitAttack = timeWaitAttackSet;
    }
}

// Comes last in update() so that a dead archer overrides whatever was chosen before, even the
// shield drop. Otherwise a state outside the known list is not passed on and the parts keep what
// they are playing.
void VikingBossController::SetVikingAnimation() {
    const bool idleForDeadArcher = isArcherDead() && !IsEnemyDead;
    if (idleForDeadArcher) currentState = WasShieldBroken ? states::IdleNoShield : states::Idle;
    if (!idleForDeadArcher && !states::isAnimated(currentState)) return;
    for (const auto& part : arrBodyPartViking) {
        if (!part) continue;
        if (auto* body = part->getComponent<BodyPartVikingBoss>()) body->SetCharacterState(currentState);
    }
}

// Only raises the flag and stops the mover; update() counts the time and marks the shield broken.
// A second call during the drop does not restart the timer.
void VikingBossController::DropShield() {
    // Arrows reaching the shield of a fallen Viking do not stand him up to drop it.
    if (WasShieldBroken || IsEnemyDead) return;
    IsOnTimeDropShield = true;
    setMoverStopped(true);
}

}  // namespace enemies
