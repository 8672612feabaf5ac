#pragma once
// Level 4: three waves (assets/campaign/wave_table.json, levels[3]; spawn points in level_04.json).

#include "campaign/enemy_level.h"

namespace campaign {

using EnemyLevel_4 = EnemyLevel<4>;

}  // namespace campaign
