/*
 * Gives the enemy archer the tilted throw cycle and a lob whose speed comes from the reach to his
 * target and a jitter by level. Both modes go through shootAt, whose flag picks the target, the
 * arrow tag and whether the shot sounds.
 */
#include "enemies/ranged/enemy_archer.h"

#include "combat/animation_states.h"
#include "combat/archer.h"
#include "combat/pool_tags.h"
#include "enemies/foot/attack_cycles.h"
#include "shell/audio_manager.h"
#include "shell/sound_names.h"

namespace enemies {

// The spread shrinks from 30 at level 2 and below to 7 from level 16 on, and each range leans to
// the positive side.
JitterRange archerJitter(int level) {
    if (level <= 2) return {-10, 20};
    if (level <= 10) return {-5, 14};
    if (level <= 15) return {-3, 9};
    return {-2, 5};
}

void ArcherController::start() { currentState = lateAnimation = combat::enemy_states::Idle; }

void ArcherController::CheckAttack() { runTiltedThrowCycle(*this); }

void ArcherCombat::shootAt(bool campaign) {
    const combat::Archer* archer = combat::archerOfMode(!campaign);
    if (!archer || !enemyStat) return;
    // A missing start point falls back to the shooter's position, and a missing end point to the
    // start, which leaves a zero launch vector.
    const platform::Vec3 from = startPoint ? startPoint->transform().position() : transform().position();
    const platform::Vec3 end = endPoint ? endPoint->transform().position() : from;
    const platform::Vec3 d = end - from;
    const float r = reachTo(end, transform().position(), archer->archerPosition());
    const float s = throwSpeedFactor(*this, r, archerJitter(enemyStat->level), 10.0f);
    if (!campaign) {
        if (shell::AudioManager* audio = shell::AudioManager::Instance()) audio->Play(shell::sound_names::Attack);
    }
    launchMissile(*this, campaign ? combat::arrow_tags::EnemyArrowCampaign : combat::arrow_tags::EnemyArrow, from,
                  {d.x, d.y, d.z + 180.0f}, d, s);
}

void ArcherCombat::Attack() { shootAt(false); }

void ArcheryCampaignCombat::Attack() { shootAt(true); }

}  // namespace enemies
