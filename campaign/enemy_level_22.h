#pragma once
// Level 22: five waves (assets/campaign/wave_table.json, levels[21]; spawn points in level_22.json).

#include "campaign/enemy_level.h"

namespace campaign {

using EnemyLevel_22 = EnemyLevel<22>;

}  // namespace campaign
