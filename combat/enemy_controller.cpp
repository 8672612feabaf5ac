/*
 * Prepares an enemy for each life and keeps its state in step from frame to frame. SetUp clears
 * what the last life left and then readies the stat and combat components. After that update works
 * off a stagger and passes currentState to the body parts, while fixedUpdate gives the kind its
 * chance to attack. A freeze halts stagger and attack but not the passing on of the state.
 */
#include "combat/enemy_controller.h"

#include "combat/archer.h"
#include "combat/body_part_enemy.h"
#include "combat/effect_damage.h"
#include "combat/enemy_combat.h"
#include "combat/enemy_stat.h"
#include "combat/object_pooler.h"
#include "platform/core/engine.h"
#include "platform/physics/rigidbody2d.h"

namespace combat {

Archer* EnemyController::player() const { return archerOfMode(IsInfinityGame); }

// No archer makes both this and isArcherDead false, so neither may stand in for the negation of
// the other.
bool EnemyController::isArcherAlive() const {
    const Archer* archer = player();
    return archer && !archer->IsDie();
}

bool EnemyController::isArcherDead() const {
    const Archer* archer = player();
    return archer && archer->IsDie();
}

bool EnemyController::isFrozen() const { return effectDamage && effectDamage->IsGotArrowIce; }

platform::Transform* EnemyController::carrier() const {
    platform::Transform* parent = transform().parent();
    // The pool's node is told apart by its ObjectPooler; without this test a removal would switch
    // off the pool's node itself.
    if (!parent || parent->gameObject().getComponent<ObjectPooler>()) return nullptr;
    return parent;
}

bool EnemyController::isAnimatedState(std::string_view state) {
    return state == enemy_states::Idle || state == enemy_states::Attack || state == enemy_states::Run ||
           state == enemy_states::DieBody || state == enemy_states::DieLower || state == enemy_states::DieHead ||
           state == enemy_states::KnockBack;
}

void EnemyController::SetUp(int level, float forceAttack) {
    gameObject().setActive(true);
    rb = gameObject().getComponent<platform::Rigidbody2D>();
    enemyCombat = gameObject().getComponent<EnemyCombat>();
    enemyStat = gameObject().getComponent<EnemyStat>();
    effectDamage = gameObject().getComponent<EffectDamage>();

    if (effectDamage) effectDamage->EndEffects();
    if (enemyStat) enemyStat->level = level;
    if (enemyCombat) enemyCombat->attackPowerBonus = forceAttack;

    currentState = lateAnimation = enemy_states::Idle;
    if (rb) rb->setKinematic(true);
    IsEnemyDead = false;
    IsFreeze = false;
    timeAttack = 0.0;
    timeKnockBack = timeKnockBackSet;
    timeWaitAttack = timeWaitAttackSet;
    timeWaitInstantiateArrow = timeWaitInstantiateArrowSet;
    timeRotate = timeRotateBack = timeRotateSet;
    IsNewAttacking = true;
    // A soldier who fell in the middle of an attack or a stagger comes back from the pool
    // with a fresh cycle: no blow already dealt, no shot already released, no lean still to
    // undo and no stagger left over from his last life.
    IsKnockBack = false;
    IsAttacking = false;
    IsDealDamage = false;
    WasRotate = false;
    WasRandomZ = false;
    IsTimeRotateBack = false;

    if (platform::Transform* ride = carrier()) {
        // The removal switches off the carrier rather than the enemy, so the carrier must be woken
        // too.
        ride->gameObject().setActive(true);
        transform().setPosition(ride->position());
        transform().setEulerAngles({0.0f, 0.0f, 0.0f});
    }
    // The part that leans to aim starts upright, levelled as a death levels it: a soldier
    // burned out in the middle of a lean never had it levelled.
    if (!arrEnemyPart.empty() && arrEnemyPart.front()) {
        const platform::Vec3 own = transform().eulerAngles();
        arrEnemyPart.front()->transform().setEulerAngles({own.z, own.y, 0.0f});
    }

    if (enemyStat) enemyStat->SetUp();
    if (enemyCombat) enemyCombat->SetUp();
}

void EnemyController::update() {
    if (!isFrozen()) {
        if (!IsEnemyDead && isArcherAlive()) CheckKnockBack();
        if (isArcherDead()) {
            // While the archer is dead this moves timeAttack ahead every frame; an attackSpeed of
            // 0.5 gives a pause of 2 seconds, and 0 gives none instead of dividing by zero.
            const float speed = enemyStat ? enemyStat->attackSpeed : 0.0f;
            const int r = engine().random().range(-1, 2);
            const double pause = speed > 0.0f ? 1.0 / speed : 0.0;
            timeAttack = engine().time().time + pause + r;
        }
    }
    updateAnimation();
}

void EnemyController::updateAnimation() {
    const bool idleForDeadArcher = isArcherDead() && !IsEnemyDead;
    for (const auto& part : arrEnemyPart) {
        if (!part) continue;
        auto* body = part->getComponent<BodyPartEnemy>();
        if (!body) continue;
        if (idleForDeadArcher) {
            currentState = enemy_states::Idle;
            body->SetCharacterState(enemy_states::Idle);
        } else if (isAnimatedState(currentState)) {
            body->SetCharacterState(currentState);
        }
    }
}

void EnemyController::CheckKnockBack() {
    if (isFrozen() || !IsKnockBack) return;
    IsAttacking = false;
    // Saved only on entering the stagger; later frames would store KnockBack itself and the
    // earlier state would be lost.
    if (currentState != enemy_states::KnockBack) lateAnimation = currentState;
    currentState = enemy_states::KnockBack;
    timeKnockBack -= engine().time().deltaTime;
    // With timeKnockBackSet at 0.25 and frames of 0.1 the timer reads 0.15, 0.05, -0.05, so the
    // stagger ends on the third frame. A new hit meanwhile does not refill it.
    if (timeKnockBack < 0.0f) {
        // The attack was called off above, so its pose is not resumed.
        if (lateAnimation == enemy_states::Attack) lateAnimation = enemy_states::Idle;
        IsKnockBack = false;
        if (!IsEnemyDead) currentState = lateAnimation;
        timeKnockBack = timeKnockBackSet;
    }
}

void EnemyController::fixedUpdate() {
    // A stagger does not hold back CheckAttack, so a kind has to look at IsKnockBack itself if it
    // matters.
    if (!isFrozen() && !IsEnemyDead && isArcherAlive()) CheckAttack();
}

void EnemyController::Attack() {
    if (enemyCombat) enemyCombat->Attack();
}

}  // namespace combat
