#pragma once
// One enemy that a wave script takes from the enemy pool: which kind (its pool tag), at which
// of the wave's spawn points it appears, and the launch speed of what it throws or shoots
// (melee kinds ignore it). The campaign's waves and the infinity run's sub-waves are lists
// of these.

#include <string_view>

namespace combat {

struct WaveSpawn {
    // One of the pool vocabulary's own strings (pool_tags.h), so it outlives every script.
    std::string_view tag;
    float forceAttack = 0.0f;
    int point = 0;  // index into the wave's spawn points
};

}  // namespace combat
