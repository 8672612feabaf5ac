#pragma once
// The three lasting effects of special arrows on one enemy: fire burns in ticks and can kill
// (burn-out), poison harms in ticks and leaves a cloud that bursts into drops when health runs
// out, ice freezes movement, attacks and animation. Each runs on its own count-down.

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/handle.h"

#include <vector>

namespace platform {
class SkeletonAnimation;
}

namespace combat {

class EnemyCombat;
class EnemyController;
class EnemyStat;

class EffectDamage : public platform::Component {
public:
    EffectDamage() : platform::Component(platform::Tick::Update) {}

    float percenDamage = 0.0f;
    float timeFireBurnSet = 0.0f;
    float timeFireBurn = 0.0f;
    float distancePerTimeBurnSet = 0.0f;
    double distancePerTimeBurn = 0.0;
    float timePoisonBurnSet = 0.0f;
    float timePoisonBurn = 0.0f;
    float percenDamagePoisonBurn = 0.0f;
    float distancePerTimePoisonBurnSet = 0.0f;
    double distancePerTimePoisonBurn = 0.0;
    platform::Template particlePoisonOnEnemy;
    platform::Template particleFireOnEnemy;
    platform::Ref<platform::GameObject> particlePoison;
    bool IsGotArrowFire = false;
    bool IsGotArrowPoison = false;
    bool IsGotArrowIce = false;
    float timeFreezeSet = 2.75f;
    platform::Template particleIce;
    float timeFreeze = 0.0f;
    bool IsCreateFireEffect = false;
    bool IsCreatePoisonEffect = false;
    bool IsCreateIceEffect = false;
    bool IsBoss = false;
    platform::Ref<platform::GameObject> _GO;
    int damageGet = 0;
    platform::Ref<EnemyController> enemyController;
    platform::Ref<EnemyCombat> enemyCombat;
    platform::Ref<EnemyStat> enemyStat;

    void start() override { SetUp(); }
    void SetUp();
    // Ends whatever a previous life left running (a burn, poison, a freeze) when the pool
    // hands the enemy out again; a new enemy must not carry an old enemy's arrows.
    void EndEffects();
    void update() override;

    void TakeDamageFireEffect();
    void TakeDamagePoisonEffect();
    void TakeDamageIceEffect();

private:
    platform::GameObject& attachEffect(const platform::Template& recipe);
    // Sets the animation speed of every body part (and a mount's parts); `onlyWhereStopped` thaws.
    void setPartsTimeScale(float scale, bool onlyWhereStopped);
    // Damage of one tick; none once the enemy's death has been counted.
    bool tick(float amount);

    std::vector<platform::SkeletonAnimation*> figures_;  // reused by setPartsTimeScale
};

}  // namespace combat
