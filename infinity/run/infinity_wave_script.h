#pragma once
// What each stop point of an infinity run sends: one to four sub-waves, each a timed list of
// spawns from the enemy pool. A sub-wave starts once every enemy of the earlier ones has died;
// a boss wave's last sub-wave is the boss, sent only when the field is empty. Totals and the
// counts at which later sub-waves start follow from the lists themselves.

#include "combat/wave_spawn.h"
#include "infinity/run_links.h"

#include <optional>
#include <vector>

namespace infinity {

// The wave's state as the run's scripts once named it; nothing stores or reads one.
enum class TypeOfWave { wasFinish = 0, playing = 1 };

struct InfinitySpawn {
    combat::WaveSpawn enemy;  // pool tag, spawn point of the sub-wave, launch speed
    int level = 1;
    // Sent in the same step as the spawn before it, with no interval between them.
    bool withPrevious = false;
};

struct SubWave {
    std::vector<InfinitySpawn> spawns;

    int enemies() const { return static_cast<int>(spawns.size()); }
};

struct InfinityWave {
    std::vector<SubWave> subWaves;
    // Which panel shows the boss of the last sub-wave; none on a wave without a boss.
    std::optional<BossPanel> boss;

    int subWaveCount() const { return static_cast<int>(subWaves.size()); }
    // What the first sub-wave sets the wave counter to: every enemy the wave brings.
    int total() const;
    // The count at or below which sub-wave k + 1 may start (k from 1): the enemies of the
    // sub-waves after the k-th.
    int threshold(int k) const;
};

struct InfinityWaveScript {
    std::vector<InfinityWave> waves;  // wave w at w - 1

    // Wave `w` (from 1); null outside the script.
    const InfinityWave* wave(int w) const {
        if (w < 1 || w > static_cast<int>(waves.size())) return nullptr;
        return &waves[static_cast<std::size_t>(w - 1)];
    }
};

}  // namespace infinity
