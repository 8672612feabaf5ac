#pragma once
// Level 11: four waves (assets/campaign/wave_table.json, levels[10]; spawn points in level_11.json).

#include "campaign/enemy_level.h"

namespace campaign {

using EnemyLevel_11 = EnemyLevel<11>;

}  // namespace campaign
