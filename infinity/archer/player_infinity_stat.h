#pragma once
// The infinity archer's fighting numbers for one run: health, level and experience, damage,
// critical and head-shot damage, damage reduction, the shot cooldown, regeneration per kill
// and spare lives. A level-up rescales health and damage; the stat abilities add to them;
// the health and experience bars and the run screen's stat line follow every change.

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace combat {
class ParticlePlayerController;
}
namespace shell {
class Stat;
}

namespace infinity {

class PlayerInfinityStat : public platform::Component {
public:
    PlayerInfinityStat() : platform::Component(platform::Tick::None) {}

    // Experience one level takes.
    static constexpr int kExpPerLevel = 2;

    float health = 0.0f;
    float healthPerLevel = 0.0f;
    int level = 0;  // the level before the first level-up, which the scene start does
    float cooldownTime = 0.0f;
    float healRegen = 0.0f;  // percent of the maximum health per kill
    float attackDamagePerLevel = 0.0f;
    float attackDamage = 0.0f;
    float critChance = 0.0f;  // percent
    float critDamageSet = 0.0f;  // percent of attackDamage
    float critDamage = 0.0f;
    float headShotDamageSet = 0.0f;  // percent of attackDamage
    float headShotDamage = 0.0f;
    float reduceDamage = 0.0f;  // percent of a blow that is ignored
    int Exp = 0;
    float percenMaximumHealth = 0.0f;
    float percenAttackDamageBonus = 0.0f;
    int numberOfLife = 0;
    platform::Ref<shell::Stat> Heal;
    platform::Ref<shell::Stat> ExpStat;
    platform::Ref<combat::ParticlePlayerController> particleController;

    // Base damage and maximum health at the current level.
    float baseDamage() const;
    float maxHealth() const;

    void start() override;

    void LevelUp();
    // Recomputes the damages as a level-up does, without levelling.
    void SetUp();
    void UpdateUI();
    void HPRestore(float percen);
    void IncreaseAttackDamage(float percen);
    void IncreaseCoolDownTime(float percen);
    void IncreaseCritChange(float percen);
    void IncreaseCritDamage(float percen);
    void IncreaseHealRegen(float percen);
    void IncreaseMaximumHeal(float percen);
    void IncreaseReduceDamage(float percen);
    void RegenHP();
    void Reborn();

    // The run screen's stat line: damage, critical chance, damage reduction, level.
    void updateStatLine() const;

private:
    float maxHealthAt(int atLevel) const;
    // Current health scaled from one level's base health to another's, the bonus on top,
    // capped at the maximum.
    float rescaledHealth(int toLevel, int fromLevel) const;
    void recomputeDamages();
    void healParticle() const;
};

}  // namespace infinity
