#pragma once
// The wave-20 GodFather's rock, his barrage and his hits: unhurt through his intro; a hit is
// drawn over the archer's layer for a moment, drains a charging power bar, and every fifth of
// his maximum health lost starts his power event.

#include "combat/enemy_combat.h"

namespace enemies {

class GodFather20Controller;

class GodFather20Combat : public combat::EnemyCombat {
public:
    GodFather20Combat() : EnemyCombat(platform::Tick::Update) {}

    platform::Ref<platform::GameObject> startPoint;
    platform::Ref<platform::GameObject> endPoint;
    platform::Template rockGO;
    float timeSetUpShowInviSet = 0.1f;
    float timeSetUpShowInvi = 0.0f;
    bool IsTimeShowInvi = false;
    float timeBetweenTwoTimeDropSKillSet = 0.0f;
    double timeBetweenTwoTimeDropSkill = 0.0;
    platform::Ref<platform::GameObject> attackSkillPoint;
    float moveSpeedSkill = 0.0f;
    platform::Ref<GodFather20Controller> godFather;
    int healthLose = 0;

    // The force of a throw from `distance` units, standing `height` units above the archer.
    static float throwForce(float distance, float height);
    // The damage that starts a power event: a fifth of his maximum health.
    int fifthOfHealth() const;

    void SetUp() override;
    void update() override;
    void TakeDamage(int damage, bool IsHeadShot, bool IsCriticalHit) override;
    // Lobs a rock at the archer.
    void Attack() override;
    // One rock of the barrage, when the next one is due: from around the barrage point,
    // straight at the archer without gravity.
    void AttackSKill();
};

}  // namespace enemies
