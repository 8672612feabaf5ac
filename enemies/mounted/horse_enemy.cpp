/*
 * Carries a mounted enemy from spawn to riderless exit. The controller's update settles staggers,
 * feeds currentState to the animated parts and, after death, waits out the death animation before
 * the horse gallops off. Combat takes the hits and signals back through the controller's
 * IsKnockBack and IsEnemyDead flags. The controller and EnemyHorseMove steer each other the same
 * way: the mover raises IsAttacking on arrival, and the controller raises IsTimeRotate to send the
 * horse home.
 */
#include "enemies/mounted/horse_enemy.h"

#include "combat/archer.h"
#include "combat/arrow_pooler.h"
#include "combat/death_effects.h"
#include "combat/pop_up_damage.h"
#include "enemies/mounted/body_part_horse_enemy.h"
#include "enemies/mounted/enemy_horse_move.h"
#include "enemies/mounted/horse_stat.h"
#include "enemies/mounted/horse_states.h"
#include "platform/core/engine.h"
#include "shell/audio_manager.h"
#include "shell/sound_names.h"

namespace enemies {

// ---- controller -------------------------------------------------------------------------

EnemyHorseMove* HorseEnemyController::horseMove() const { return gameObject().getComponent<EnemyHorseMove>(); }

// Names outside this set are dropped by SetCharacterState, so a part keeps its animation instead
// of falling back to idle.
bool HorseEnemyController::isHorseState(std::string_view state) {
    return state == horse_states::Walk || state == horse_states::Attack || state == horse_states::Run ||
           state == horse_states::Die || state == horse_states::KnockBack || state == horse_states::Idle;
}

void HorseEnemyController::SetUp(int level, float forceAttack) {
    EnemyController::SetUp(level, forceAttack);
    timeWaitAnmDie = timeWaitAnmDieSet;
    // Rider and horse come back together where the enemy stands, the horse unturned (a
    // riderless gallop of the last life turned and moved it).
    const platform::Transform* ride = carrier();
    const platform::Vec3 at = ride ? ride->position() : transform().position();
    if (enemy) enemy->transform().setPosition(at);
    if (horse) {
        horse->transform().setPosition(at);
        horse->transform().setLocalEulerAngles({0.0f, 0.0f, 0.0f});
        if (auto* stat = horse->getComponent<HorseStat>()) {
            // The level must be in place before the horse's own SetUp runs.
            stat->level = level;
            stat->SetUp();
        }
    }
    if (upperBody) upperBody->transform().setLocalEulerAngles({0.0f, 0.0f, 0.0f});
    // gallopOff hides the rider, so a pooled enemy has to show him again.
    if (enemy && !enemy->activeSelf()) enemy->setActive(true);
}

void HorseEnemyController::update() {
    if (!IsEnemyDead && isArcherAlive()) CheckKnockBack();
    // The parts are fed before the state is rewritten below, so they show what the previous update
    // or fixed step left. After a death in mid-attack, the passing Attack and Die values are
    // therefore overwritten by Run before any part sees them during the gallop.
    SetHorseAnimation();
    if (IsAttacking) {
        currentState = horse_states::Attack;
        // A living rider is done here; a dead one goes on to the death timer even if IsAttacking
        // was never cleared.
        if (!IsEnemyDead) return;
        currentState = horse_states::Die;
    } else if (!IsEnemyDead) {
        return;
    }
    const float dt = engine().time().deltaTime;
    timeWaitAnmDie -= dt;
    // Once the timer is below zero this runs in every frame until the next SetUp refills it.
    if (timeWaitAnmDie < 0.0f) gallopOff(dt);
}

void HorseEnemyController::gallopOff(float dt) {
    if (enemy) enemy->setActive(false);
    EnemyHorseMove* move = horseMove();
    // The horse alone is turned, and only once, because facingDirection changes with it. If it was
    // already heading right, the whole object had been flipped before.
    if (move && move->facingDirection < 0) {
        move->facingDirection = 1;
        if (horse) horse->transform().setEulerAngles({0.0f, 180.0f, 0.0f});
    }
    if (horse) {
        const float speed = move ? move->moveSpeedRun : 0.0f;
        // The mover holds the body still once the rider is dead, so the horse's transform is moved
        // directly: speed 6 and a frame of 0.02 s give 0.12 units to the right. Without a mover it
        // stays put.
        horse->transform().setPosition(horse->transform().position() + platform::Vec3{speed * dt, 0.0f, 0.0f});
    }
    currentState = horse_states::Run;
}

void HorseEnemyController::SetHorseAnimation() {
    const bool idleForDeadArcher = isArcherDead() && !IsEnemyDead;
    for (const auto& part : arrHorseEnemyPart) {
        if (!part) continue;
        auto* body = part->getComponent<BodyPartHorseEnemy>();
        if (!body) continue;
        if (idleForDeadArcher) {
            // Overwrites the shared state as well, so the parts that follow and later code also
            // see Idle.
            currentState = horse_states::Idle;
            body->SetCharacterState(horse_states::Idle);
        } else {
            SetCharacterState(*body, currentState);
        }
    }
}

void HorseEnemyController::SetCharacterState(BodyPartHorseEnemy& bodyPart, std::string_view state) {
    if (isHorseState(state)) bodyPart.SetCharacterState(state);
}

// Plays out a stagger over several frames and then restores the earlier state. With 0.25 s on the
// timer and frames of 0.1 s it ends in the third frame, at -0.05.
void HorseEnemyController::CheckKnockBack() {
    if (!IsKnockBack) return;
    IsAttacking = false;
    // Saved only on entry; otherwise the next frame would store KnockBack as the state to return
    // to.
    if (currentState != horse_states::KnockBack) lateAnimation = currentState;
    currentState = horse_states::KnockBack;
    timeKnockBack -= engine().time().deltaTime;
    if (timeKnockBack >= 0.0f) return;
    // The attack was cancelled above, so its animation must not come back.
    if (lateAnimation == horse_states::Attack) lateAnimation = horse_states::Idle;
    IsKnockBack = false;
    if (!IsEnemyDead) currentState = lateAnimation;
    // Refilled only at the end, so further hits during a stagger do not lengthen it.
    timeKnockBack = timeKnockBackSet;
    EnemyHorseMove* move = horseMove();
    if (move && transform().position().x <= move->rangeMoveMin && move->facingDirection < 0) {
        // A stagger at the stop point costs the attack: the horse turns back without a shot.
        move->IsTimeRotate = true;
        // The cycle's flags and timers go back to their starting values, so the next arrival gets
        // a full attack. A stagger elsewhere on the beat leaves them alone.
        IsDealDamage = false;
        timeWaitAttack = timeWaitAttackSet;
        timeWaitInstantiateArrow = timeWaitInstantiateArrowSet;
        WasRandomZ = false;
        IsNewAttacking = true;
    }
}

// Adds to the present turn, so repeated calls build up until the part is turned back or SetUp
// zeroes it.
void HorseEnemyController::turnUpperBody(float degrees) {
    if (!upperBody) return;
    platform::Transform& part = upperBody->transform();
    const platform::Vec3 e = part.localEulerAngles();
    part.setLocalEulerAngles({e.x, e.y, e.z + degrees});
}

void HorseEnemyController::askHorseToTurn() {
    // Only a request: EnemyHorseMove acts on it in its own update, at the stop point while still
    // facing left.
    if (EnemyHorseMove* move = horseMove()) move->IsTimeRotate = true;
}

// ---- combat -----------------------------------------------------------------------------

bool HorseEnemyCombat::isRiderDead() const { return IsenemyDead || (enemyController && enemyController->IsEnemyDead); }

void HorseEnemyCombat::TakeDamage(int damage, bool IsHeadShot, bool IsCriticalHit) {
    if (isRiderDead() || !enemyStat || !enemyController) return;
    showHitParticle(enemyController->attackPoint);
    enemyStat->health -= static_cast<float>(damage);
    // Set on a killing blow too, but update skips the stagger once the rider is dead.
    enemyController->IsKnockBack = true;
    // The number stays where the rider was struck, under the arrow pool, while he rides on.
    const auto* rider = dynamic_cast<const HorseEnemyController*>(enemyController.get());
    const platform::Vec3 at = rider && rider->enemy ? rider->enemy->transform().position() : transform().position();
    combat::ArrowPooler* pool = arrowPooler.get();
    // A head shot takes precedence: a hit that is both is shown as a head shot only.
    combat::showDamagePopupAt(engine(), at, pool ? &pool->transform() : nullptr, damage, IsCriticalHit && !IsHeadShot,
                              IsHeadShot);
    if (enemyStat->health <= 0.0f && !enemyController->IsEnemyDead) EnemyDie();
}

void HorseEnemyCombat::EnemyDie() {
    if (!enemyController) return;
    // Raised first, so the code called below already sees the rider as dead and further damage is
    // refused.
    enemyController->IsEnemyDead = true;
    if (const auto* rider = dynamic_cast<const HorseEnemyController*>(enemyController.get()); rider && rider->upperBody) {
        const platform::Vec3 own = transform().eulerAngles();
        rider->upperBody->transform().setEulerAngles({own.z, own.y, 0.0f});
    }
    enemyController->currentState = horse_states::Die;
    if (shell::AudioManager* audio = shell::AudioManager::Instance()) audio->Play(shell::sound_names::Horse);
    const combat::Archer* archer = player();
    Die(archer && archer->arrowSkills().IsGotFireSkill ? std::string(combat::death_effects::Fire) : std::string());
}

platform::Vec3 HorseEnemyCombat::launchFrom() const {
    return startPoint ? startPoint->transform().position() : transform().position();
}

// Keeps its length, so the gap between the points affects the shot as well as the direction: (2,
// 1) to (3, 1.5) gives (1, 0.5). Without an end point it is zero.
platform::Vec3 HorseEnemyCombat::launchVector() const {
    const platform::Vec3 from = launchFrom();
    const platform::Vec3 end = endPoint ? endPoint->transform().position() : from;
    return end - from;
}

}  // namespace enemies
