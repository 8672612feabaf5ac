#pragma once
// Level 3: two waves (assets/campaign/wave_table.json, levels[2]; spawn points in level_03.json).

#include "campaign/enemy_level.h"

namespace campaign {

using EnemyLevel_3 = EnemyLevel<3>;

}  // namespace campaign
