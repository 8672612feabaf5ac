#pragma once
// Level 1: two waves of bowmen (assets/campaign/wave_table.json, levels[0]; spawn points in level_01.json).

#include "campaign/enemy_level.h"

namespace campaign {

using EnemyLevel_1 = EnemyLevel<1>;

}  // namespace campaign
