#pragma once
// Level 20: five waves (assets/campaign/wave_table.json, levels[19]; spawn points in level_20.json).

#include "campaign/enemy_level.h"

namespace campaign {

using EnemyLevel_20 = EnemyLevel<20>;

}  // namespace campaign
