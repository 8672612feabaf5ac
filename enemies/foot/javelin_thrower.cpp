/*
 * Times and aims the javelin throw. The controller runs the shared tilted cycle, and throwAt reads
 * hand and end point at the moment of release, so a tilt that moves them also changes the launch
 * direction.
 */
#include "enemies/foot/javelin_thrower.h"

#include "combat/animation_states.h"
#include "combat/archer.h"
#include "combat/pool_tags.h"
#include "enemies/foot/attack_cycles.h"
#include "enemies/foot/missile_launch.h"

namespace enemies {

void JavelinEnemyController::start() {
    // The base start runs first so that Idle is the state left standing.
    EnemyController::start();
    currentState = combat::enemy_states::Idle;
}

void JavelinEnemyController::CheckAttack() { runTiltedThrowCycle(*this); }

void JavelinEnemyCombat::throwAt(bool campaign) {
    const combat::Archer* archer = combat::archerOfMode(!campaign);
    if (!archer || !enemyStat) return;
    const platform::Vec3 hand = attackPoint ? attackPoint->transform().position() : transform().position();
    const platform::Vec3 end = endPoint ? endPoint->transform().position() : hand;
    const platform::Vec3 d = end - hand;
    const float r = reachTo(end, transform().position(), archer->archerPosition());
    // At level 12 the jitter is -10 to 15: reach 18 with a draw of 7 gives 25, and with -10 gives
    // 8, raised to 20.
    const float s = throwSpeedFactor(*this, r, javelinJitter(enemyStat->level), 20.0f);
    launchMissile(*this, campaign ? combat::arrow_tags::JavelinCampaign : combat::arrow_tags::Javelin, hand,
                  {d.x, d.y, d.z + 180.0f}, d, s);
}

void JavelinEnemyCombat::Attack() { throwAt(false); }

void JavelinCampaignCombat::Attack() { throwAt(true); }

}  // namespace enemies
