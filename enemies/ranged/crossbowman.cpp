/*
 * Times the crossbowman's attack and works out his aim and bolt. CheckAttack opens a cycle by the
 * clock, then two countdowns run inside it: at the release the controller turns the upper body and
 * calls Attack, and at the end it goes back to idle. The combat computes the angle again for the
 * bolt's rotation. The campaign classes reuse all this and only switch the flag that picks the
 * archer.
 */
#include "enemies/ranged/crossbowman.h"

#include "combat/animation_states.h"
#include "combat/archer.h"
#include "combat/enemy_controller.h"
#include "combat/enemy_stat.h"
#include "combat/pool_tags.h"
#include "enemies/foot/missile_launch.h"
#include "platform/core/engine.h"
#include "shell/audio_manager.h"
#include "shell/sound_names.h"

#include <algorithm>
#include <cmath>

namespace enemies {

float aimAngle(platform::Vec3 root, platform::Vec3 archer) {
    const platform::Vec3 u = archer - root;
    const platform::Vec3 v{0.0f, archer.y - root.y, 0.0f};
    const float lu = u.length();
    const float lv = v.length();
    // This test has to come first: a line of sight of zero length also has no vertical part and
    // would otherwise return 90.
    if (lu < 1e-6f) return 0.0f;
    // Level with the archer there is no vertical to measure from: the line of sight is
    // horizontal, the limit of the angle as the heights meet, so he aims straight ahead
    // instead of into the ground.
    if (lv < 1e-6f) return 90.0f;
    // The clamp stops rounding from pushing the cosine past 1, where acos gives NaN. From (10, 0,
    // 0) to (0, 10, 0) it is 100 / (14.14 * 10), about 0.707, so 45 degrees; an archer 10 below
    // gives 45 too, because the vertical leg flips with him.
    const float cosine = std::clamp((u.x * v.x + u.y * v.y + u.z * v.z) / (lu * lv), -1.0f, 1.0f);
    return std::acos(cosine) * platform::kRadToDeg;
}

namespace {

// The crossbowman aims from his carrier (or holder); one that stands alone aims from himself.
platform::Vec3 rootOf(const combat::EnemyController& enemy) {
    const platform::Transform* carrier = enemy.carrier();
    return carrier ? carrier->position() : enemy.transform().position();
}

float angleToward(const combat::EnemyController& enemy, bool infinity) {
    const combat::Archer* archer = combat::archerOfMode(infinity);
    if (!archer) return 0.0f;
    return aimAngle(rootOf(enemy), archer->archerPosition());
}

}  // namespace

void ScrossBowController::start() {
    EnemyController::start();
    currentState = combat::enemy_states::Idle;
}

float ScrossBowController::GetPositionPlayer() { return angleToward(*this, true); }

float CrossBowCampaignController::GetPositionPlayer() { return angleToward(*this, false); }

void ScrossBowController::CheckAttack() {
    const platform::Time& time = engine().time();
    if (time.time > timeAttack) {
        IsAttacking = true;
        const float speed = enemyStat ? enemyStat->attackSpeed : 0.0f;
        // An attack speed of 2 puts the next start 0.5 ahead. A missing stat or a speed of zero or
        // less puts it so far off that this attack is in effect the last. A start falling due in
        // mid-cycle leaves the running countdowns alone.
        timeAttack = time.time + (speed > 0.0f ? 1.0 / speed : 1e9);
    }
    if (!IsAttacking) return;
    const float step = time.deltaTime;
    timeWaitAttack -= step;
    timeWaitInstantiateArrow -= step;
    if (!IsEnemyDead) currentState = combat::enemy_states::Attack;
    // The countdown stays below zero until the cycle ends, so IsDealDamage is what limits the
    // cycle to one bolt. The turn precedes Attack because Attack reads the firing points, which
    // may move with the upper body.
    if (timeWaitInstantiateArrow < 0.0f && !IsDealDamage) {
        const float a = GetPositionPlayer();
        if (upperBody) upperBody->transform().setEulerAngles({0.0f, 0.0f, 90.0f - a});
        Attack();
        IsDealDamage = true;
        IsTimeRotateBack = true;
    }
    if (timeWaitAttack < 0.0f) {
        IsDealDamage = false;
        IsAttacking = false;
        timeWaitAttack = timeWaitAttackSet;
        currentState = combat::enemy_states::Idle;
        timeWaitInstantiateArrow = timeWaitInstantiateArrowSet;
        if (upperBody) upperBody->transform().setEulerAngles({0.0f, 0.0f, 0.0f});
        IsNewAttacking = true;
    }
}

void ScrossBowCombat::shootAt(bool campaign) {
    const combat::Archer* archer = combat::archerOfMode(!campaign);
    if (!archer || !enemyStat) return;
    const platform::Vec3 from = startPoint ? startPoint->transform().position() : transform().position();
    const platform::Vec3 end = endPoint ? endPoint->transform().position() : from;
    const platform::Vec3 d = end - from;
    const platform::Vec3 target = archer->archerPosition();
    const float x0 = transform().position().x;
    // The angle is taken from the carrier, as for the upper body, while the speed below uses the
    // shooter's own x.
    const platform::Vec3 root = enemyController ? rootOf(*enemyController) : transform().position();
    const float a = aimAngle(root, target);
    if (!campaign) {
        if (shell::AudioManager* audio = shell::AudioManager::Instance()) audio->Play(shell::sound_names::Attack);
    }
    const float s = std::max(10.0f, 4.0f * (x0 - target.x));
    launchMissile(*this, campaign ? combat::arrow_tags::EnemyArrowCampaign : combat::arrow_tags::EnemyArrow, from,
                  {d.x, d.y, 270.0f - a}, d, s);
}

void ScrossBowCombat::Attack() { shootAt(false); }

void CrossBowCampaignCombat::Attack() { shootAt(true); }

}  // namespace enemies
