#pragma once
// Level 10: four waves (assets/campaign/wave_table.json, levels[9]; spawn points in level_10.json).

#include "campaign/enemy_level.h"

namespace campaign {

using EnemyLevel_10 = EnemyLevel<10>;

}  // namespace campaign
