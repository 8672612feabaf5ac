#pragma once
// Level 17: five waves (assets/campaign/wave_table.json, levels[16]; spawn points in level_17.json).

#include "campaign/enemy_level.h"

namespace campaign {

using EnemyLevel_17 = EnemyLevel<17>;

}  // namespace campaign
