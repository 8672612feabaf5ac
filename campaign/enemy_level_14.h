#pragma once
// Level 14: four waves (assets/campaign/wave_table.json, levels[13]; spawn points in level_14.json).

#include "campaign/enemy_level.h"

namespace campaign {

using EnemyLevel_14 = EnemyLevel<14>;

}  // namespace campaign
