/*
 * Binds the mounted bowman to the shared tilted cycle for timing, and each mode's Attack to its
 * own shot: a lob or a bolt.
 */
#include "enemies/mounted/horse_bow.h"

#include "combat/pool_tags.h"
#include "enemies/mounted/rider_cycles.h"
#include "enemies/mounted/rider_shots.h"

namespace enemies {

void HorseBowEnemyController::CheckAttack() { runMountedTiltedCycle(*this); }

void HorseBowEnemyCombat::Attack() { lobAt(*this, false, combat::arrow_tags::EnemyArrow, 10.0f, true); }

void HourseBowCampaignCombat::Attack() { boltAt(*this, true, combat::arrow_tags::EnemyArrowCampaign, false); }

}  // namespace enemies
