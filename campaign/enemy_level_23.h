#pragma once
// Level 23: five waves (assets/campaign/wave_table.json, levels[22]; spawn points in level_23.json).

#include "campaign/enemy_level.h"

namespace campaign {

using EnemyLevel_23 = EnemyLevel<23>;

}  // namespace campaign
