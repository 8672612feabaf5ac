/*
 * Moves a carrier back and forth along one axis at a fixed speed, turning at either end and
 * standing still once the enemy riding on it is dead.
 */
#include "combat/enemy_patrol.h"

#include "combat/enemy_controller.h"
#include "platform/core/engine.h"

namespace combat {

float EnemyPatrol::coordinate() const {
    const platform::Vec3 p = transform().position();
    return vertical_ ? p.y : p.x;
}

// The spawn position becomes one end of the patrol. Spawned at 10 with a range of 4, a left start
// runs from 10 to 6, so rangeMoveMax is then the smaller number.
void EnemyPatrol::SetUp(bool isMoveLeft) {
    facingDirection = isMoveLeft ? -1 : 1;
    rangeMoveMin = coordinate();
    rangeMoveMax = isMoveLeft ? rangeMoveMin - rangeMoveSet : rangeMoveMin + rangeMoveSet;
}

void EnemyPatrol::fixedUpdate() {
    const auto* rider = gameObject().getComponentInChildren<EnemyController>();
    if (rider && rider->IsEnemyDead) return;
    const float step = moveSpeed * static_cast<float>(facingDirection) * engine().time().deltaTime;
    transform().translate(vertical_ ? platform::Vec3{0.0f, step, 0.0f} : platform::Vec3{step, 0.0f, 0.0f});
    const float at = coordinate();
    const bool reverse = IsMoveLeftFirst ? (at < rangeMoveMax || at > rangeMoveMin)
                                         : (at > rangeMoveMax || at < rangeMoveMin);
    if (reverse) flip();
}

}  // namespace combat
