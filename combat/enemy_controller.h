#pragma once
// Behaviour of one enemy: set up at every spawn by the enemy pool, staggers after hits, keeps
// its attack rhythm and hands the animation state to every body part each frame. The kinds
// fill in CheckAttack (and some override the rest); one enemy class serves both modes.

#include "combat/animation_states.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Rigidbody2D;
}

namespace combat {

class Archer;
class EffectDamage;
class EnemyCombat;
class EnemyStat;

class EnemyController : public platform::Component {
public:
    bool IsInfinityGame = false;
    std::vector<platform::Ref<platform::GameObject>> arrEnemyPart;
    platform::Ref<EnemyCombat> enemyCombat;
    platform::Ref<EnemyStat> enemyStat;
    platform::Ref<EffectDamage> effectDamage;
    platform::Ref<platform::Rigidbody2D> rb;
    float timeKnockBackSet = 0.0f;
    float timeKnockBack = 0.0f;
    std::string currentState{enemy_states::Idle};
    std::string lateAnimation{enemy_states::Idle};
    std::string attackPoint;
    float timeWaitAttackSet = 0.0f;
    float timeWaitAttack = 0.0f;
    bool IsKnockBack = false;
    bool IsAttacking = false;
    double timeAttack = 0.0;
    bool IsDealDamage = false;
    bool IsEnemyDead = false;
    float timeWaitInstantiateArrowSet = 0.0f;
    float timeWaitInstantiateArrow = 0.0f;
    float timeRotateSet = 0.0f;
    float timeRotate = 0.0f;
    float timeRotateBack = 0.0f;
    int z = 0;
    int minRandom = 0;
    int maxRandom = 0;
    bool WasRotate = false;
    bool WasRandomZ = false;
    bool IsNewAttacking = false;
    bool IsTimeRotateBack = false;
    bool IsFreeze = false;

    // The archer this enemy fights (of its mode), or null when the scene has none.
    Archer* player() const;
    bool isArcherAlive() const;
    bool isArcherDead() const;
    // Frozen by an ice arrow.
    bool isFrozen() const;
    // The carrier the enemy rides (a patrolling or dropping parent), or null. The enemy
    // pool's own node is a parent of every pooled enemy but never its carrier.
    platform::Transform* carrier() const;

    void start() override {}
    virtual void SetUp(int level, float forceAttack);
    void update() override;
    virtual void CheckKnockBack();
    void fixedUpdate() override;
    virtual void CheckAttack() {}

    void Attack();

    // The states a body part is told to play; any other name is not passed on.
    static bool isAnimatedState(std::string_view state);

protected:
    EnemyController() = default;
    void updateAnimation();
};

}  // namespace combat
