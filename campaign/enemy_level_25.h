#pragma once
// Level 25: five waves (assets/campaign/wave_table.json, levels[24]; spawn points in level_25.json).

#include "campaign/enemy_level.h"

namespace campaign {

using EnemyLevel_25 = EnemyLevel<25>;

}  // namespace campaign
