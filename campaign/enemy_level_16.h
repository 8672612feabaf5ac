#pragma once
// Level 16: five waves (assets/campaign/wave_table.json, levels[15]; spawn points in level_16.json).

#include "campaign/enemy_level.h"

namespace campaign {

using EnemyLevel_16 = EnemyLevel<16>;

}  // namespace campaign
