#pragma once
// Level 9: four waves (assets/campaign/wave_table.json, levels[8]; spawn points in level_09.json).

#include "campaign/enemy_level.h"

namespace campaign {

using EnemyLevel_9 = EnemyLevel<9>;

}  // namespace campaign
