#pragma once
// What a campaign level sends, as its level file says: the enemy level of all its enemies
// and its waves in order, each a list of spawns.

#include "combat/wave_spawn.h"

#include <vector>

namespace campaign {

using combat::WaveSpawn;

struct LevelScript {
    int enemyLevel = 1;
    std::vector<std::vector<WaveSpawn>> waves;
};

}  // namespace campaign
