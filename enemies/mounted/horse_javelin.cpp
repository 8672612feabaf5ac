/*
 * Runs the mounted javelin thrower on the shared tilted cycle, whose release calls Attack to lob
 * one silent javelin with a speed floor of 20.
 */
#include "enemies/mounted/horse_javelin.h"

#include "combat/pool_tags.h"
#include "enemies/mounted/rider_cycles.h"
#include "enemies/mounted/rider_shots.h"

namespace enemies {

void HorseJavelinController::CheckAttack() { runMountedTiltedCycle(*this); }

void HorseJavelinCombat::Attack() { lobAt(*this, false, combat::arrow_tags::Javelin, 20.0f, false); }

void HorseJavelinCampaignCombat::Attack() { lobAt(*this, true, combat::arrow_tags::JavelinCampaign, 20.0f, false); }

}  // namespace enemies
