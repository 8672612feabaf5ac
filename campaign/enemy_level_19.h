#pragma once
// Level 19: five waves (assets/campaign/wave_table.json, levels[18]; spawn points in level_19.json).

#include "campaign/enemy_level.h"

namespace campaign {

using EnemyLevel_19 = EnemyLevel<19>;

}  // namespace campaign
