#include "enemies/bosses/godfather_enemy_combat.h"

#include "combat/archer.h"
#include "combat/enemy_controller.h"
#include "combat/level_links.h"
#include "combat/scene_instance.h"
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

void GodFatherEnemyCombat::Die(const std::string& currentEffect) {
    if (!IsGodFatherFirstState) {
        EnemyCombat::Die(currentEffect);
        return;
    }
    // The burn marks the enemy dead before it asks for his death; his first life is not over.
    if (enemyController) enemyController->IsEnemyDead = false;
    beatenByBurn();
}

void GodFatherEnemyCombat::beatenByBurn() {
    auto* boss = gameObject().getComponent<GodFatherEnemyController>();
    if (!boss || boss->WasLose() || !enemyController) return;
    // What the blow that empties his health does: beaten, and in a run, with the archer alive,
    // counted off the wave, a coin dropped and the archer healed.
    boss->setWasLose(true);
    if (!enemyController->IsInfinityGame || IsenemyDead) return;
    auto* archer = combat::sceneInstance<combat::InfinityArcher>();
    if (!archer || archer->IsDie()) return;
    if (auto* waves = combat::sceneInstance<combat::InfinityWaves>()) waves->setEnemysFighting(waves->enemysFighting() - 1);
    dropCoin();
    archer->RegenHP();
}

void GodFatherEnemyCombat::Attack() {
    const combat::Archer* archer = player();
    if (!archer || !startPoint || !endPoint) return;
    const float distance = platform::Vec2::distance(archer->archerPosition().xy(), transform().position().xy());
    attackPowerBonus = throwForce(distance, attackPowerBonus);
    throwRock(rockGO, *startPoint, *endPoint, attackPowerBonus * distance);
}

}  // namespace enemies
