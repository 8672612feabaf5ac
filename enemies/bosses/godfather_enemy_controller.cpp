/*
 * Runs the boss through phases chosen anew each update from flags and countdowns. While he is
 * unbeaten, CheckAnimation picks currentState; once wasLose_ is set, CheckLose takes over, and the
 * animation and camera steps then read the result. CheckAttack advances the throw and shares
 * IsAttacking with CheckAnimation, which leaves the state alone while a throw is under way.
 */
#include "enemies/bosses/godfather_enemy_controller.h"

#include "combat/camera_drop.h"
#include "combat/enemy_stat.h"
#include "combat/scene_instance.h"
#include "enemies/bosses/boss_check_move.h"
#include "enemies/bosses/boss_move.h"
#include "enemies/bosses/godfather_animation.h"
#include "enemies/bosses/godfather_states.h"
#include "infinity/run_links.h"
#include "platform/physics/physics_world.h"

#include <cmath>

namespace enemies {

namespace s = godfather_states;

void GodFatherEnemyController::SetUp(int level, float forceAttack) {
    EnemyController::SetUp(level, forceAttack);
    IsLowHP = false;
    wasLose_ = false;
    WasCreateDizzy = false;
    IsOnRangeStop = false;
    IsOnRangeFight = false;
    WasIntro = false;
    wasGrowl = false;
    timeWaitIntro = timeWaitIntroSet;
    timeWaitDizzy = timeWaitDizzySet;
    timeWaitGrowl = timeWaitGrowlSet;
    timeWaitDeactivate = timeWaitDeactivateSet;
    // These stamps are compared with game time, so zero lets the first step or growl of a spawn
    // jolt the camera without a wait.
    timeBetweenDropCameraMove = 0.0;
    timeBetweenDropCameraGrowl = 0.0;
    // A boss reused after running off still has his parts turned; a second half turn puts them
    // back.
    if (partsTurned_) turnParts();
    if (auto* run = combat::sceneInstance<infinity::InfinityRun>()) run->StartIntro(timeBetweenDropCamera);
    bossCheckMove = gameObject().getComponentInChildren<BossCheckMove>(true);
    bossMove = gameObject().getComponentInChildren<BossMove>(true);
    if (bossMove) bossMove->SetUp();
}

void GodFatherEnemyController::update() {
    if (!IsEnemyDead && !wasLose_ && isArcherAlive()) {
        CheckRangeFight();
        CheckRangeStop();
        CheckAnimation();
    }
    CheckLose();
    SetGodFatherAnimation();
    CheckCameraAnimation();
}

void GodFatherEnemyController::CheckRangeFight() {
    // Latched: an archer who leaves the range later does not send him back to the walk-in. SetUp
    // clears it for the next spawn.
    if (bossCheckMove && bossCheckMove->IsOnRangeFight) IsOnRangeFight = true;
}

void GodFatherEnemyController::CheckRangeStop() {
    if (IsOnRangeStop) return;
    const platform::Vec3 centre = checkRangeStopPoint ? checkRangeStopPoint->transform().position() : transform().position();
    IsOnRangeStop = platform::PhysicsWorld::of(engine()).overlapCircle(centre.xy(), checkRangeStopRange,
                                                                      platform::QueryFilter::layers(playerLayer)) != nullptr;
}

void GodFatherEnemyController::setMover(bool stopped, float speed) {
    if (!bossMove) return;
    bossMove->IsStop = stopped;
    bossMove->moveSpeed = speed;
}

void GodFatherEnemyController::CheckAnimation() {
    const float dt = engine().time().deltaTime;
    if (!IsOnRangeFight) {
        currentState = s::Walk;
        setMover(false, moveSpeedWalk);
        return;
    }
    if (!WasIntro) {
        setMover(true, 0.0f);
        currentState = s::Growl;
        holdArcherForIntro(true);
        timeWaitIntro -= dt;
        // WasIntro opens more than the next phase: CheckAttack and the combat class's TakeDamage
        // both refuse to act until it is set.
        if (timeWaitIntro < 0.0f) {
            WasIntro = true;
            holdArcherForIntro(false);
            timeWaitIntro = timeWaitIntroSet;
            if (auto* run = combat::sceneInstance<infinity::InfinityRun>()) run->EndIntro();
        }
        return;
    }
    if (IsLowHP && !wasGrowl) {
        currentState = s::Growl;
        setMover(true, 0.0f);
        // The low-health growl borrows the dizzy countdown and refills it when done, because
        // CheckLose counts down the same field.
        timeWaitDizzy -= dt;
        if (timeWaitDizzy < 0.0f) {
            wasGrowl = true;
            timeWaitDizzy = timeWaitDizzySet;
        }
        return;
    }
    // Above the low-health mark he stands wherever the fight began; below it he walks until the
    // stop circle has touched the archer. During a throw his speed is held at zero but the attack
    // state is kept.
    if (IsOnRangeStop || IsAttacking || !IsLowHP) {
        if (!IsAttacking && !wasLose_) {
            currentState = s::Idle;
            if (bossMove) bossMove->IsStop = true;
        }
        if (bossMove) bossMove->moveSpeed = 0.0f;
        return;
    }
    currentState = s::Walk;
    setMover(false, moveSpeedWalk);
}

void GodFatherEnemyController::CheckAttack() {
    if (!IsOnRangeFight || !WasIntro) return;
    const double now = engine().time().time;
    if (now > timeAttack) {
        IsAttacking = true;
        const float speed = enemyStat ? enemyStat->attackSpeed : 0.0f;
        // attackSpeed is in throws per second: 0.5 sets the next start 2 seconds on. Zero, or no
        // stat, adds no wait beyond the cycle itself.
        timeAttack = now + (speed > 0.0f ? 1.0 / speed : 0.0);
    }
    if (!IsAttacking || wasLose_) return;
    if (!IsEnemyDead) currentState = s::Attack;
    const float step = engine().time().deltaTime;
    timeWaitAttack -= step;
    timeWaitInstantiateArrow -= step;
    // IsDealDamage keeps a cycle to one throw, since the countdown stays below zero until the
    // cycle ends and refills it.
    if (timeWaitInstantiateArrow < 0.0f && !IsDealDamage) {
        Attack();
        IsDealDamage = true;
    }
    if (timeWaitAttack < 0.0f) {
        IsAttacking = false;
        IsDealDamage = false;
        timeWaitAttack = timeWaitAttackSet;
        timeWaitInstantiateArrow = timeWaitInstantiateArrowSet;
    }
}

void GodFatherEnemyController::CheckLose() {
    if (!wasLose_) return;
    const float dt = engine().time().deltaTime;
    currentState = s::Dizzy;
    if (timeWaitDizzy > 0.0f) setMover(true, 0.0f);
    if (!WasCreateDizzy) {
        const platform::Vec3 at = dizzyTransform ? dizzyTransform->transform().position() : transform().position();
        if (dizzyGO) engine().instantiate(dizzyGO, at);
        WasCreateDizzy = true;
    }
    // Both countdowns start together. From full defaults of 1.77 and 5 seconds he reels for about
    // 1.77, then runs for the remaining 3.23 before he is hidden.
    timeWaitDizzy -= dt;
    timeWaitDeactivate -= dt;
    if (timeWaitDizzy < 0.0f) {
        currentState = s::DizzyRun;
        setMover(false, moveSpeedDizzyRun);
        if (bossMove) bossMove->facingDirection = 1;
        // This branch runs on each update of the run-off; without the flag the parts would flip
        // back and forth.
        if (!partsTurned_) turnParts();
    }
    if (timeWaitDeactivate < 0.0f) {
        // The whole boss leaves: his carrier when he has one, else his own object (the
        // enemy pool's node above him is never his to hide).
        if (platform::Transform* ride = carrier()) {
            ride->gameObject().setActive(false);
        } else {
            gameObject().setActive(false);
        }
    }
}

void GodFatherEnemyController::turnParts() {
    for (const auto& part : arrGodFatherBodyPart) {
        if (!part) continue;
        const platform::Vec3 e = part->transform().localEulerAngles();
        // fmod keeps the angle below a full circle: 270 becomes 450, then 90. Two calls bring 30
        // to 210 and back to 30.
        part->transform().setLocalEulerAngles({e.x, std::fmod(e.y + 180.0f, 360.0f), e.z});
    }
    partsTurned_ = !partsTurned_;
}

void GodFatherEnemyController::CheckCameraAnimation() {
    combat::CameraDrop* camera = combat::CameraDrop::Instance();
    if (!camera) return;
    const double now = engine().time().time;
    if (currentState == s::Walk && now > timeBetweenDropCameraMove) {
        camera->IsTimeDropMove = true;
        timeBetweenDropCameraMove = now + timeBetweenDropCameraMoveSet;
    } else if (currentState == s::Growl && now > timeBetweenDropCameraGrowl) {
        camera->IsTimeDropMove = true;
        timeBetweenDropCameraGrowl = now + timeBetweenDropCameraGrowlSet;
    } else if (currentState == s::DizzyRun && now > timeBetweenDropCameraMove) {
        camera->IsTimeDropMove = true;
        // Running jolts the camera 2.5 times as often as walking: a setting of 1 second becomes
        // 0.4. Both use the same stamp.
        timeBetweenDropCameraMove = now + timeBetweenDropCameraMoveSet / 2.5;
    }
}

void GodFatherEnemyController::SetGodFatherAnimation() {
    setGodFatherAnimation(*this, arrGodFatherBodyPart, GodFatherForm::Wave15);
}

}  // namespace enemies
