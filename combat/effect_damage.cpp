/*
 * Applies fire, poison and ice to one enemy for as long as their IsGotArrow flags stay set. Each
 * frame update lowers the timer of a running effect, applies the effect, and ends it once the
 * timer is below zero. Fire and poison pass their damage through tick, which takes it from
 * EnemyStat; fire alone goes on to EnemyCombat::Die. Ice deals no damage but stops the skeleton
 * animations and calls off an attack in progress. SetUp has to run first, as it finds the sibling
 * components the effects work on.
 */
#include "combat/effect_damage.h"

#include "combat/death_effects.h"
#include "combat/enemy_combat.h"
#include "combat/enemy_controller.h"
#include "combat/enemy_links.h"
#include "combat/enemy_stat.h"
#include "combat/particle_poison_controller.h"
#include "combat/pop_up_damage.h"
#include "platform/anim/skeleton_animation.h"

namespace combat {
namespace {

// `figures` is scratch space kept by the caller, so a frozen enemy allocates nothing per frame.
void setTimeScale(const platform::Ref<platform::GameObject>& part, float scale, bool onlyWhereStopped,
                  std::vector<platform::SkeletonAnimation*>& figures) {
    if (!part) return;
    figures.clear();
    part->getComponentsInChildren(figures, true);
    for (platform::SkeletonAnimation* figure : figures) {
        // A thaw passes onlyWhereStopped, so a figure already playing at, say, 1.5 keeps that
        // speed and only those at exactly 0 return to 1.
        if (onlyWhereStopped && figure->timeScale() != 0.0f) continue;
        figure->setTimeScale(scale);
    }
}

}  // namespace

void EffectDamage::SetUp() {
    IsCreateFireEffect = IsCreatePoisonEffect = IsCreateIceEffect = false;
    distancePerTimeBurn = 0.0;
    distancePerTimePoisonBurn = 0.0;
    timeFireBurn = timeFireBurnSet;
    timePoisonBurn = timePoisonBurnSet;
    timeFreeze = timeFreezeSet;
    enemyController = gameObject().getComponent<EnemyController>();
    enemyCombat = gameObject().getComponent<EnemyCombat>();
    enemyStat = gameObject().getComponent<EnemyStat>();
}

void EffectDamage::EndEffects() {
    // The thaw depends on IsGotArrowIce, so it comes before the flags are cleared; the other way
    // round a reused enemy would keep figures stopped at 0.
    if (IsGotArrowIce) setPartsTimeScale(1.0f, true);
    IsGotArrowFire = IsGotArrowPoison = IsGotArrowIce = false;
    IsCreatePoisonEffect = IsCreateIceEffect = false;
    _GO.reset();
    timeFireBurn = timeFireBurnSet;
    timePoisonBurn = timePoisonBurnSet;
    timeFreeze = timeFreezeSet;
}

void EffectDamage::update() {
    const float dt = engine().time().deltaTime;
    if (IsGotArrowFire) {
        timeFireBurn -= dt;
        TakeDamageFireEffect();
        if (timeFireBurn < 0.0f) {
            IsGotArrowFire = false;
            timeFireBurn = timeFireBurnSet;
        }
    }
    if (IsGotArrowPoison) {
        timePoisonBurn -= dt;
        TakeDamagePoisonEffect();
        if (timePoisonBurn < 0.0f) {
            IsGotArrowPoison = false;
            IsCreatePoisonEffect = false;
            _GO.reset();
            timePoisonBurn = timePoisonBurnSet;
        }
    }
    if (IsGotArrowIce) {
        timeFreeze -= dt;
        TakeDamageIceEffect();
        if (timeFreeze < 0.0f) {
            // The ice step above has just set the figures to 0 again, so the thaw has to follow it
            // in the same frame.
            setPartsTimeScale(1.0f, true);
            IsGotArrowIce = false;
            IsCreateIceEffect = false;
            timeFreeze = timeFreezeSet;
        }
    }
}

platform::GameObject& EffectDamage::attachEffect(const platform::Template& recipe) {
    platform::Transform& anchor = particlePoison ? particlePoison->transform() : transform();
    return engine().instantiate(recipe, anchor.position(), {}, &anchor);
}

// Returns true only when the damage was applied. Health loses the full fraction while the pop-up
// shows the whole part: 15 percent of 50 takes 7.5 and shows 7.
bool EffectDamage::tick(float amount) {
    if (!enemyStat || (enemyCombat && enemyCombat->IsenemyDead)) return false;
    enemyStat->health -= amount;
    showDamagePopup(gameObject(), static_cast<int>(amount), false, false);
    return true;
}

void EffectDamage::TakeDamageFireEffect() {
    if (!IsCreateFireEffect) {
        if (particleFireOnEnemy) attachEffect(particleFireOnEnemy);
        IsCreateFireEffect = true;
    }
    const double now = engine().time().time;
    // The next tick is counted from now, not from the last deadline, so a slow frame delays ticks
    // and never bunches them: with a 0.5 second interval, a tick at 10.2 allows the next after
    // 10.7.
    if (now > distancePerTimeBurn) {
        if (tick(percenDamage * static_cast<float>(damageGet) / 100.0f) && enemyStat->health <= 0.0f && enemyCombat &&
            !enemyCombat->IsenemyDead) {
            // A burn-out plays no death and does not fall, but the soldier is dead all the
            // same: he walks, staggers and strikes no more while he waits to leave the field.
            if (enemyController) enemyController->IsEnemyDead = true;
            enemyCombat->Die(std::string(death_effects::Fire));
        }
        distancePerTimeBurn = now + distancePerTimeBurnSet;
    }
}

void EffectDamage::TakeDamagePoisonEffect() {
    if (!IsCreatePoisonEffect) {
        if (particlePoisonOnEnemy) {
            platform::GameObject& cloud = attachEffect(particlePoisonOnEnemy);
            _GO = &cloud;
            if (auto* poison = cloud.getComponentInChildren<ParticlePoisonController>(true)) poison->damageGet = damageGet;
        }
        IsCreatePoisonEffect = true;
    }
    const double now = engine().time().time;
    if (now > distancePerTimePoisonBurn) {
        tick(percenDamagePoisonBurn * static_cast<float>(damageGet) / 100.0f);
        distancePerTimePoisonBurn = now + distancePerTimePoisonBurnSet;
    }
    // Tested every frame of the poison, not just after a tick, so health emptied by an arrow in
    // between also marks the cloud.
    if (enemyStat && enemyStat->health <= 0.0f && _GO) {
        if (auto* poison = _GO->getComponentInChildren<ParticlePoisonController>(true)) poison->IsEnemyDead = true;
    }
}

void EffectDamage::TakeDamageIceEffect() {
    if (!IsCreateIceEffect) {
        if (particleIce) attachEffect(particleIce);
        IsCreateIceEffect = true;
    }
    setPartsTimeScale(0.0f, false);
    EnemyController* controller = enemyController.get();
    // Clearing IsAttacking makes this run once per interrupted attack; full waits and
    // IsNewAttacking leave the next one to start from the beginning.
    if (controller && controller->IsAttacking) {
        controller->IsDealDamage = false;
        controller->IsAttacking = false;
        controller->timeWaitAttack = controller->timeWaitAttackSet;
        controller->timeWaitInstantiateArrow = controller->timeWaitInstantiateArrowSet;
        controller->IsNewAttacking = true;
        controller->WasRandomZ = false;
    }
}

void EffectDamage::setPartsTimeScale(float scale, bool onlyWhereStopped) {
    EnemyController* controller = enemyController.get();
    if (!controller) return;
    // The controller itself may implement MountedEnemy; for a plain enemy the cast gives null and
    // only his own parts are set.
    if (const auto* mounted = dynamic_cast<const MountedEnemy*>(controller)) {
        for (const auto& part : mounted->horseParts()) setTimeScale(part, scale, onlyWhereStopped, figures_);
    }
    for (const auto& part : controller->arrEnemyPart) setTimeScale(part, scale, onlyWhereStopped, figures_);
}

}  // namespace combat
