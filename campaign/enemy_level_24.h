#pragma once
// Level 24: five waves (assets/campaign/wave_table.json, levels[23]; spawn points in level_24.json).

#include "campaign/enemy_level.h"

namespace campaign {

using EnemyLevel_24 = EnemyLevel<24>;

}  // namespace campaign
