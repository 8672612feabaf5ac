#pragma once
// Taking hits and dying, shared by every enemy kind: the hit particle and pop-up, the
// stagger, the death bookkeeping (goals, head-shot coin, wave counter) counted once, and the
// timed removal that leaves the object to its pool. The kinds fill in Attack.

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/handle.h"
#include "platform/core/link.h"

#include <string>

namespace combat {

class Archer;
class ArrowPooler;
class CameraDrop;
class EnemyController;
class EnemyStat;
class Particles;

class EnemyCombat : public platform::Component {
public:
    float timeFromDieToDestroyObject = 0.0f;
    platform::Ref<EnemyStat> enemyStat;
    platform::Ref<EnemyController> enemyController;
    bool IsenemyDead = false;
    platform::Ref<platform::GameObject> ParticleFire;
    platform::Link<ArrowPooler> arrowPooler;
    platform::Ref<Particles> particle;
    platform::Link<CameraDrop> cameraDrop;
    bool IsGodFatherFirstState = false;
    platform::Template coin;
    float attackPowerBonus = 6.0f;

    // The archer of this enemy's mode, or null.
    Archer* player() const;

    void start() override {}
    virtual void SetUp();
    virtual void Attack() {}
    virtual void TakeDamage(int damage, bool IsHeadShot, bool IsCriticalHit);
    virtual void EnemyDie(const std::string& currentEffect);
    virtual void Die(const std::string& currentEffect);

protected:
    EnemyCombat() : platform::Component(platform::Tick::None) {}
    // For a kind whose combat part also runs something every frame.
    explicit EnemyCombat(platform::Tick ticks) : platform::Component(ticks) {}

    // Clones the head-shot coin at the enemy; returns its gold per coin (0 without a coin).
    int dropCoin();
    // The hit particle of the zone struck, and the camera shake of a head hit.
    void showHitParticle(const std::string& zone);

private:
    void beatFirstLife();
    platform::Sequence removal(float wait, std::string currentEffect);

    platform::SequenceId removal_ = 0;  // the removal of the current life, while it waits
};

}  // namespace combat
