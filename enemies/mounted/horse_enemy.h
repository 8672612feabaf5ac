#pragma once
// What the three riders share: the horse's beat drives their attacks (one per arrival at the
// stop point, never on a timer), the horse and rider animate together, a rider's death hides
// him after a short while and sends the riderless horse galloping off to the right, and the
// rider's wounds stagger him on every hit, the killing one too, with no "Hurt" cry. The kinds
// fill in CheckAttack and Attack.

#include "combat/enemy_combat.h"
#include "combat/enemy_controller.h"
#include "combat/enemy_links.h"
#include "combat/enemy_stat.h"

#include <string_view>
#include <vector>

namespace enemies {

class BodyPartHorseEnemy;
class EnemyHorseMove;

class HorseEnemyController : public combat::EnemyController, public combat::MountedEnemy {
public:
    // The animated parts of rider and horse (used instead of arrEnemyPart for animation).
    std::vector<platform::Ref<platform::GameObject>> arrHorseEnemyPart;
    platform::Ref<platform::GameObject> enemy;      // the rider
    platform::Ref<platform::GameObject> horse;      // the horse, carrying its HorseStat
    platform::Ref<platform::GameObject> upperBody;  // the rider's upper body, which tilts or aims
    float timeWaitAnmDieSet = 0.0f;  // from the rider's death to the riderless gallop
    float timeWaitAnmDie = 0.0f;

    const std::vector<platform::Ref<platform::GameObject>>& horseParts() const override { return arrHorseEnemyPart; }

    // The horse's beat on the same object, or null.
    EnemyHorseMove* horseMove() const;

    void SetUp(int level, float forceAttack) override;
    void update() override;
    void CheckKnockBack() override;
    void SetHorseAnimation();
    void SetCharacterState(BodyPartHorseEnemy& bodyPart, std::string_view state);

    // The states a part is told to play; any other name is not passed on.
    static bool isHorseState(std::string_view state);

    // Turns the upper body about the view axis by `degrees`.
    void turnUpperBody(float degrees);
    // The end of an attack cycle: the horse is asked to turn back.
    void askHorseToTurn();

protected:
    HorseEnemyController() = default;

private:
    void gallopOff(float dt);
};

class HorseEnemyCombat : public combat::EnemyCombat {
public:
    platform::Ref<platform::GameObject> startPoint;  // where the missile leaves
    platform::Ref<platform::GameObject> endPoint;    // ahead of it: direction and strength

    // The rider has fallen (by a wound, his horse or a burn).
    bool isRiderDead() const;

    void TakeDamage(int damage, bool IsHeadShot, bool IsCriticalHit) override;
    using combat::EnemyCombat::EnemyDie;
    void EnemyDie();

    // The launch vector and its start, from the firing points (the combat's own position when
    // they are missing).
    platform::Vec3 launchFrom() const;
    platform::Vec3 launchVector() const;

protected:
    HorseEnemyCombat() = default;
};

class HorseEnemyStat : public combat::EnemyStat {
protected:
    HorseEnemyStat() = default;
};

}  // namespace enemies
