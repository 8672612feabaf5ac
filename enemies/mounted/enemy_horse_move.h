#pragma once
// The horse's beat, on the controller's object: it walks in leftwards from where it appeared
// until it has covered rangeMoveSet, stands while the rider makes his one attack, turns when
// the controller asks, gallops back past its starting point, turns again and walks in for
// the next attack. It stands still while the rider attacks, staggers, is frozen or dead, and
// while the archer is dead.

#include "combat/enemy_links.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace platform {
class Rigidbody2D;
}
namespace combat {
class EffectDamage;
}

namespace enemies {

class HorseEnemyController;

class EnemyHorseMove : public platform::Component, public combat::HorseMover {
public:
    EnemyHorseMove() : platform::Component(platform::Tick::Both) {}

    platform::Ref<HorseEnemyController> enemyHorseController;
    platform::Ref<combat::EffectDamage> effectDamage;
    platform::Ref<platform::Rigidbody2D> rb;
    float moveSpeedWalk = 0.0f;  // units per second, walking in
    float moveSpeedRun = 0.0f;   // units per second, galloping back
    int facingDirection = -1;
    float rangeMoveSet = 0.0f;  // how far the horse walks in
    float rangeMoveMin = 0.0f;
    float rangeMoveMax = 0.0f;
    bool IsWalk = false;
    bool IsSetAttack = false;
    bool IsTimeRotate = false;

    void start() override { SetUp(); }
    // At every spawn: the beat runs from the current x leftwards by rangeMoveSet. A horse
    // handed out again by the pool may have left its last life facing right (galloping home
    // or off the field): it is turned back to face the archer and starts a fresh beat.
    void SetUp() override;
    void update() override;
    void fixedUpdate() override;
    void SetAttack();
    void SetMove();
    // A half turn about the vertical axis.
    void Flip();

private:
    bool riderAlive() const;
    bool archerAlive() const;
    bool archerDead() const;
    bool frozen() const;
};

}  // namespace enemies
