#pragma once
// Level 7: three waves (assets/campaign/wave_table.json, levels[6]; spawn points in level_07.json).

#include "campaign/enemy_level.h"

namespace campaign {

using EnemyLevel_7 = EnemyLevel<7>;

}  // namespace campaign
