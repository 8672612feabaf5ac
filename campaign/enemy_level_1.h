#pragma once
// Level 1: two waves of bowmen (assets/campaign/level_01.json).

#include "campaign/enemy_level.h"

namespace campaign {

using EnemyLevel_1 = EnemyLevel<1>;

}  // namespace campaign
