#pragma once
// Level 21: five waves (assets/campaign/wave_table.json, levels[20]; spawn points in level_21.json).

#include "campaign/enemy_level.h"

namespace campaign {

using EnemyLevel_21 = EnemyLevel<21>;

}  // namespace campaign
