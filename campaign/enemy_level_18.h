#pragma once
// Level 18: five waves (assets/campaign/wave_table.json, levels[17]; spawn points in level_18.json).

#include "campaign/enemy_level.h"

namespace campaign {

using EnemyLevel_18 = EnemyLevel<18>;

}  // namespace campaign
