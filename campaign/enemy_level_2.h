#pragma once
// Level 2: two waves (assets/campaign/wave_table.json, levels[1]; spawn points in level_02.json).

#include "campaign/enemy_level.h"

namespace campaign {

using EnemyLevel_2 = EnemyLevel<2>;

}  // namespace campaign
