/*
 * Turns a rider's firing points and the position of the mode's archer into the start, rotation,
 * direction and speed handed to launchMissile. Without an archer or the rider's stat, neither shot
 * launches or sounds.
 */
#include "enemies/mounted/rider_shots.h"

#include "combat/archer.h"
#include "combat/enemy_stat.h"
#include "enemies/mounted/horse_enemy.h"
#include "enemies/ranged/crossbowman.h"
#include "shell/audio_manager.h"
#include "shell/sound_names.h"

#include <algorithm>

namespace enemies {
namespace {

void playShot() {
    if (shell::AudioManager* audio = shell::AudioManager::Instance()) audio->Play(shell::sound_names::Attack);
}

}  // namespace

JitterRange riderJitter(int level) { return javelinJitter(level); }

void lobAt(HorseEnemyCombat& rider, bool campaign, std::string_view tag, float floor, bool withSound) {
    const combat::Archer* archer = combat::archerOfMode(!campaign);
    if (!archer || !rider.enemyStat) return;
    const platform::Vec3 from = rider.launchFrom();
    const platform::Vec3 d = rider.launchVector();
    const float r = reachTo(from + d, rider.transform().position(), archer->archerPosition());
    const float s = throwSpeedFactor(rider, r, riderJitter(rider.enemyStat->level), floor);
    if (withSound) playShot();
    launchMissile(rider, tag, from, {d.x, d.y, d.z + 180.0f}, d, s);
}

void boltAt(HorseEnemyCombat& rider, bool campaign, std::string_view tag, bool withSound) {
    const combat::Archer* archer = combat::archerOfMode(!campaign);
    if (!archer || !rider.enemyStat) return;
    const platform::Vec3 from = rider.launchFrom();
    const platform::Vec3 d = rider.launchVector();
    const platform::Vec3 target = archer->archerPosition();
    const platform::Vec3 own = rider.transform().position();
    const float a = aimAngle(own, target);
    if (withSound) playShot();
    // Only the horizontal lead counts: 10 units give 40, while 2 units, or a rider to the left of
    // the archer, get the floor of 10.
    const float s = std::max(10.0f, 4.0f * (own.x - target.x));
    // The aim changes the rotation alone, and the direction stays the launch vector. A level aim
    // of 90 gives a z rotation of 180.
    launchMissile(rider, tag, from, {d.x, d.y, 270.0f - a}, d, s);
}

}  // namespace enemies
