#pragma once
// Level 6: three waves (assets/campaign/wave_table.json, levels[5]; spawn points in level_06.json).

#include "campaign/enemy_level.h"

namespace campaign {

using EnemyLevel_6 = EnemyLevel<6>;

}  // namespace campaign
