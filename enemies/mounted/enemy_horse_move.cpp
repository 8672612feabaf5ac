#include "enemies/mounted/enemy_horse_move.h"

#include "combat/effect_damage.h"
#include "enemies/mounted/horse_enemy.h"
#include "enemies/mounted/horse_states.h"
#include "platform/core/game_object.h"
#include "platform/physics/rigidbody2d.h"

#include <cmath>

namespace enemies {

void EnemyHorseMove::SetUp() {
    enemyHorseController = gameObject().getComponent<HorseEnemyController>();
    effectDamage = gameObject().getComponent<combat::EffectDamage>();
    rb = gameObject().getComponent<platform::Rigidbody2D>();
    // Facing left is the object's own unturned pose (the figures are turned inside it).
    const platform::Vec3 e = transform().localEulerAngles();
    transform().setLocalEulerAngles({e.x, 0.0f, e.z});
    facingDirection = -1;
    IsSetAttack = false;
    IsTimeRotate = false;
    IsWalk = true;
    rangeMoveMax = transform().position().x;
    rangeMoveMin = rangeMoveMax - rangeMoveSet;
}

bool EnemyHorseMove::riderAlive() const { return enemyHorseController && !enemyHorseController->IsEnemyDead; }

bool EnemyHorseMove::archerAlive() const { return enemyHorseController && enemyHorseController->isArcherAlive(); }

bool EnemyHorseMove::archerDead() const { return enemyHorseController && enemyHorseController->isArcherDead(); }

bool EnemyHorseMove::frozen() const { return effectDamage && effectDamage->IsGotArrowIce; }

void EnemyHorseMove::update() {
    if (riderAlive() && archerAlive()) SetAttack();
}

void EnemyHorseMove::SetAttack() {
    const float x = transform().position().x;
    if (x <= rangeMoveMin && facingDirection < 0) {
        if (rb) rb->setVelocity({0.0f, 0.0f});
        HorseEnemyController& rider = *enemyHorseController;
        if (!IsSetAttack) {
            // One attack per arrival.
            rider.IsAttacking = true;
            IsSetAttack = true;
        } else if (!rider.IsAttacking && !rider.IsKnockBack && !IsTimeRotate && !frozen()) {
            // The attack of this arrival was broken off without a stagger (an ice arrow ends
            // the attack it freezes): it is abandoned, as after a stagger, and the horse turns
            // back rather than walking on with its rider's attack spent.
            IsTimeRotate = true;
        }
        if (IsTimeRotate) {
            Flip();
            facingDirection = 1;
            IsSetAttack = false;
            IsTimeRotate = false;
        }
    }
    if (x > rangeMoveMax && facingDirection > 0) {
        Flip();
        facingDirection = -1;
    }
    IsWalk = facingDirection < 0;
}

void EnemyHorseMove::fixedUpdate() {
    const HorseEnemyController* c = enemyHorseController.get();
    if (!c || c->IsAttacking || c->IsKnockBack || c->IsEnemyDead || archerDead() || frozen()) {
        if (rb) rb->setVelocity({0.0f, 0.0f});
        return;
    }
    SetMove();
}

void EnemyHorseMove::SetMove() {
    if (!rb) return;
    const float speed = IsWalk ? moveSpeedWalk : moveSpeedRun;
    rb->setVelocity({speed * static_cast<float>(facingDirection), rb->velocity().y});
    enemyHorseController->currentState = IsWalk ? horse_states::Walk : horse_states::Run;
}

void EnemyHorseMove::Flip() {
    const platform::Vec3 e = transform().localEulerAngles();
    transform().setLocalEulerAngles({e.x, std::fmod(e.y + 180.0f, 360.0f), e.z});
}

}  // namespace enemies
