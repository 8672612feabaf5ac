/*
 * Carries an enemy from a hit to its removal from the field. TakeDamage lowers health, and a
 * lethal hit goes to EnemyDie, which picks the death pose and hands over to Die for the
 * bookkeeping; a burn-out enters at Die directly. Die then starts removal, a timed sequence that
 * switches the object off until a later spawn brings it back. IsenemyDead marks a death as
 * counted, and attackPoint, which must hold the struck zone before TakeDamage is called, steers
 * particle, pose and head-shot reward.
 */
#include "combat/enemy_combat.h"

#include "combat/animation_states.h"
#include "combat/archer.h"
#include "combat/arrow_pooler.h"
#include "combat/camera_drop.h"
#include "combat/coin_controller.h"
#include "combat/death_effects.h"
#include "combat/effect_damage.h"
#include "combat/enemy_controller.h"
#include "combat/enemy_links.h"
#include "combat/enemy_stat.h"
#include "combat/hit_zones.h"
#include "combat/level_links.h"
#include "combat/particles.h"
#include "combat/pop_up_damage.h"
#include "combat/scene_instance.h"
#include "persistence/save_transaction.h"
#include "platform/physics/rigidbody2d.h"
#include "progress/goal_lists.h"
#include "shell/audio_manager.h"
#include "shell/sound_names.h"

namespace combat {
namespace {

platform::Vec3 positionOr(const platform::Ref<platform::GameObject>& point, platform::Vec3 fallback) {
    return point ? point->transform().position() : fallback;
}

// Touches the counter of the enemy's own mode only, and does nothing when the scene has no such
// wave object.
void lowerWaveCounter(bool infinity) {
    if (infinity) {
        if (auto* waves = sceneInstance<InfinityWaves>()) waves->setEnemysFighting(waves->enemysFighting() - 1);
    } else if (auto* waves = sceneInstance<CampaignWaves>()) {
        waves->setEnemyFighting(waves->enemyFighting() - 1);
    }
}

}  // namespace

Archer* EnemyCombat::player() const {
    // Without a controller the mode counts as not infinity.
    return archerOfMode(enemyController && enemyController->IsInfinityGame);
}

void EnemyCombat::SetUp() {
    // A pool that wraps round can hand this enemy out again before its last removal ran:
    // that removal belongs to the old life and must not hide the new one.
    if (removal_ != 0) {
        stopSequence(removal_);
        removal_ = 0;
    }
    IsenemyDead = false;
    arrowPooler = ArrowPooler::Instance();
    enemyStat = gameObject().getComponent<EnemyStat>();
    enemyController = gameObject().getComponent<EnemyController>();
    cameraDrop = CameraDrop::Instance();
    particle = gameObject().getComponent<Particles>();
    IsGodFatherFirstState = false;
}

void EnemyCombat::showHitParticle(const std::string& zone) {
    if (!particle) return;
    const platform::Vec3 here = transform().position();
    platform::Ref<platform::GameObject> point;
    if (zone == hit_zones::Head) {
        point = particle->headParticle;
    } else if (zone == hit_zones::Body) {
        point = particle->bodyParticle;
    } else if (zone == hit_zones::Legs) {
        point = particle->legsParticle;
    } else {
        return;
    }
    // A zone without its own point shows the particle at the enemy's position.
    if (particle->particleHealthEnemy) engine().instantiate(particle->particleHealthEnemy, positionOr(point, here), {0.0f, -90.0f, 0.0f});
    if (zone == hit_zones::Head && cameraDrop) cameraDrop->IsTimeDrop = true;
}

void EnemyCombat::TakeDamage(int damage, bool IsHeadShot, bool IsCriticalHit) {
    if (IsenemyDead || !enemyStat || !enemyController) return;
    showHitParticle(enemyController->attackPoint);
    if (shell::AudioManager* audio = shell::AudioManager::Instance()) audio->Play(shell::sound_names::Hurt);
    enemyStat->health -= static_cast<float>(damage);
    // Only a survivor staggers, and exactly 0 counts as dead: 30 health hit for 20 leaves 10 and a
    // stagger, hit for 30 leaves 0 and goes on to the death below.
    if (enemyStat->health > 0.0f) enemyController->IsKnockBack = true;
    showDamagePopup(gameObject(), damage, IsCriticalHit && !IsHeadShot, IsHeadShot);
    if (enemyStat->health > 0.0f) return;
    // A first life ends without EnemyDie, so IsenemyDead stays false and the boss can still be
    // hit.
    if (IsGodFatherFirstState) {
        beatFirstLife();
        return;
    }
    const Archer* archer = player();
    // Fire here follows from the archer's current skill, not from a burn running on this enemy.
    EnemyDie(archer && archer->arrowSkills().IsGotFireSkill ? std::string(death_effects::Fire) : std::string());
}

void EnemyCombat::beatFirstLife() {
    auto* boss = gameObject().getComponent<FirstLifeBoss>();
    // WasLose lets the steps below happen once; later lethal hits in this state stop here.
    if (!boss || boss->WasLose()) return;
    boss->setWasLose(true);
    if (!enemyController->IsInfinityGame || IsenemyDead) return;
    auto* archer = sceneInstance<InfinityArcher>();
    if (!archer || archer->IsDie()) return;
    lowerWaveCounter(true);
    dropCoin();
    archer->RegenHP();
}

void EnemyCombat::EnemyDie(const std::string& currentEffect) {
    if (!enemyController) return;
    // Undoes the kinematic setting made at spawn, so physics moves the body again.
    if (auto* body = enemyController->rb.get()) body->setKinematic(false);
    enemyController->IsEnemyDead = true;
    if (!enemyController->arrEnemyPart.empty() && enemyController->arrEnemyPart.front()) {
        const platform::Vec3 own = transform().eulerAngles();
        // Levels the aiming tilt of the part that was turned towards the archer.
        enemyController->arrEnemyPart.front()->transform().setEulerAngles({own.z, own.y, 0.0f});
    }
    const std::string& zone = enemyController->attackPoint;
    if (zone == hit_zones::Legs) {
        enemyController->currentState = enemy_states::DieLower;
    } else if (zone == hit_zones::Head) {
        enemyController->currentState = enemy_states::DieHead;
    } else if (zone == hit_zones::Body) {
        enemyController->currentState = enemy_states::DieBody;
    }
    Die(currentEffect);
}

int EnemyCombat::dropCoin() {
    if (!coin) return 0;
    platform::GameObject& dropped = engine().instantiate(coin, transform().position());
    const auto* gold = dropped.getComponentInChildren<CoinController>(true);
    return gold ? gold->goldPerCoin : 0;
}

void EnemyCombat::Die(const std::string& currentEffect) {
    // The guard keeps goals, coin, healing and wave counter to one count per life; SetUp opens it
    // again.
    if (IsenemyDead || !enemyController) return;
    const bool infinity = enemyController->IsInfinityGame;
    const bool headShot = enemyController->attackPoint == hit_zones::Head;
    if (progress::GoalLists* goals = progress::GoalLists::published()) {
        // The kill and head-shot goals of one death land together.
        persistence::SaveTransaction oneCommit;
        goals->eachAchievementGoal([](progress::AchievementGoal& goal) { goal.KillEnemys(); });
        goals->SaveAchievements();
        if (headShot) {
            goals->eachQuestGoal([](progress::QuestGoal& goal) { goal.HeadShots(); });
            goals->eachAchievementGoal([](progress::AchievementGoal& goal) { goal.HeadShot(); });
            goals->SaveQuestData();
            goals->SaveAchievements();
        }
    }
    if (headShot) {
        const int gold = dropCoin();
        if (!infinity) {
            // The campaign level is told the coin's gold, which is 0 when no coin was dropped; in
            // infinity the coin is only dropped.
            if (auto* level = sceneInstance<CampaignWaves>()) level->UpdateCoinHeadShot(gold);
        }
    }
    if (infinity) {
        if (auto* archer = sceneInstance<InfinityArcher>()) archer->RegenHP();
    }
    lowerWaveCounter(infinity);
    IsenemyDead = true;
    float wait = timeFromDieToDestroyObject;
    const Archer* archer = player();
    const auto* effects = gameObject().getComponent<EffectDamage>();
    // timeFreeze is the time left on the freeze, or the full time when none is running: a wait of
    // 2 with 1.25 left becomes 3.25.
    if (archer && archer->arrowSkills().IsGotIceSkill && effects) wait += effects->timeFreeze;
    removal_ = startSequence(removal(wait, currentEffect));
}

// currentEffect is taken by value because the sequence outlives the call; a reference could dangle
// by the time the wait ends.
platform::Sequence EnemyCombat::removal(float wait, std::string currentEffect) {
    co_await platform::WaitSeconds{wait};
    // The burn-out shows where the enemy stood, as it leaves the field.
    if (currentEffect == death_effects::Fire && particle && particle->particleDieByFire) {
        engine().instantiate(particle->particleDieByFire, positionOr(ParticleFire, transform().position()));
    }
    // A rider leaves together with his carrier, and the controller's SetUp wakes that carrier
    // again.
    platform::Transform* ride = enemyController ? enemyController->carrier() : nullptr;
    // Cleared before switching off, so the next SetUp finds no finished sequence to stop.
    removal_ = 0;
    if (ride) {
        ride->gameObject().setActive(false);
    } else {
        gameObject().setActive(false);
    }
}

}  // namespace combat
