#pragma once
// Level 15: four waves (assets/campaign/wave_table.json, levels[14]; spawn points in level_15.json).

#include "campaign/enemy_level.h"

namespace campaign {

using EnemyLevel_15 = EnemyLevel<15>;

}  // namespace campaign
