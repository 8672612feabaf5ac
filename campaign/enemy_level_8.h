#pragma once
// Level 8: four waves (assets/campaign/wave_table.json, levels[7]; spawn points in level_08.json).

#include "campaign/enemy_level.h"

namespace campaign {

using EnemyLevel_8 = EnemyLevel<8>;

}  // namespace campaign
