#pragma once
// Level 5: three waves (assets/campaign/wave_table.json, levels[4]; spawn points in level_05.json).

#include "campaign/enemy_level.h"

namespace campaign {

using EnemyLevel_5 = EnemyLevel<5>;

}  // namespace campaign
