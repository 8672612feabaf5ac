#pragma once
// Level 13: four waves (assets/campaign/wave_table.json, levels[12]; spawn points in level_13.json).

#include "campaign/enemy_level.h"

namespace campaign {

using EnemyLevel_13 = EnemyLevel<13>;

}  // namespace campaign
