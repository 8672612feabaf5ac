/*
 * Times and aims the axe throw. The controller hands its timing to the shared throw cycle, while
 * throwAt measures the reach to the archer, turns it into a speed and leaves the spawn to
 * launchMissile.
 */
#include "enemies/foot/axe_thrower.h"

#include "combat/animation_states.h"
#include "combat/archer.h"
#include "combat/pool_tags.h"
#include "enemies/foot/attack_cycles.h"
#include "enemies/foot/missile_launch.h"

namespace enemies {

void AxeEnemyController::start() { currentState = combat::enemy_states::Idle; }

void AxeEnemyController::CheckAttack() { runThrowCycle(*this); }

void AxeEnemyCombat::throwAt(bool campaign) {
    // archerOfMode takes true for the infinity archer, hence the inverted flag.
    const combat::Archer* archer = combat::archerOfMode(!campaign);
    if (!archer || !enemyStat) return;
    const platform::Vec3 hand = attackPoint ? attackPoint->transform().position() : transform().position();
    const platform::Vec3 end = endPoint ? endPoint->transform().position() : hand;
    const platform::Vec3 d = end - hand;
    const float r = reachTo(end, transform().position(), archer->archerPosition());
    // At level 3 the jitter is -10 to 30: reach 15 with a draw of 12 gives 27, while a draw of -10
    // gives 5, raised to 20.
    const float s = throwSpeedFactor(*this, r, axeJitter(enemyStat->level), 20.0f);
    launchMissile(*this, campaign ? combat::arrow_tags::EnemyAxeCampaign : combat::arrow_tags::Axe, hand,
                  {d.x, d.y, d.z}, d, s);
}

void AxeEnemyCombat::Attack() { throwAt(false); }

void AxeCampaignCOmbat::Attack() { throwAt(true); }

}  // namespace enemies
