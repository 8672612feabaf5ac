/*
 * Adds up enemies from the sub-wave lists: for sub-waves of 3, 4 and 2, total is 9, threshold(1)
 * 6, threshold(2) 2.
 */
#include "infinity/run/infinity_wave_script.h"

namespace infinity {

int InfinityWave::total() const {
    int sum = 0;
    for (const SubWave& sub : subWaves) sum += sub.enemies();
    return sum;
}

int InfinityWave::threshold(int k) const {
    int later = 0;
    for (int i = k; i < subWaveCount(); ++i) later += subWaves[static_cast<std::size_t>(i)].enemies();
    return later;
}

}  // namespace infinity
