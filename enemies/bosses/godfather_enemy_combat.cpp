#include "enemies/bosses/godfather_enemy_combat.h"

#include "combat/archer.h"
#include "enemies/bosses/godfather_enemy_controller.h"
#include "enemies/bosses/godfather_enemy_stat.h"
#include "enemies/bosses/godfather_rock_throw.h"

namespace enemies {

float GodFatherEnemyCombat::throwForce(float distance, float current) {
    if (distance < 10.0f) return 4.0f;
    if (distance < 20.0f) return 3.3f;
    if (distance < 30.0f) return 2.5f;
    return current;
}

void GodFatherEnemyCombat::SetUp() {
    EnemyCombat::SetUp();
    IsGodFatherFirstState = true;
}

void GodFatherEnemyCombat::TakeDamage(int damage, bool IsHeadShot, bool IsCriticalHit) {
    const auto* boss = gameObject().getComponent<GodFatherEnemyController>();
    if (!boss || !boss->WasIntro) return;
    EnemyCombat::TakeDamage(damage, IsHeadShot, IsCriticalHit);
    if (boss->IsEnemyDead) return;
    if (auto* stat = gameObject().getComponent<GodFatherEnemyStat>()) stat->UpdateUI();
}

void GodFatherEnemyCombat::Attack() {
    const combat::Archer* archer = player();
    if (!archer || !startPoint || !endPoint) return;
    const float distance = platform::Vec2::distance(archer->archerPosition().xy(), transform().position().xy());
    attackPowerBonus = throwForce(distance, attackPowerBonus);
    throwRock(rockGO, *startPoint, *endPoint, attackPowerBonus * distance);
}

}  // namespace enemies
