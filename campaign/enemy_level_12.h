#pragma once
// Level 12: four waves (assets/campaign/wave_table.json, levels[11]; spawn points in level_12.json).

#include "campaign/enemy_level.h"

namespace campaign {

using EnemyLevel_12 = EnemyLevel<12>;

}  // namespace campaign
