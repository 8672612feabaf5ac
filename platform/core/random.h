#pragma once
// A seedable random stream. The engine keeps two: gameplay (damage rolls, spawns,
// offers, prizes) and cosmetic (pop-up drift, particles), so what the player sees
// never changes what happens.

#include <cstdint>
#include <random>

namespace platform {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) { reseed(seed); }
    void reseed(std::uint64_t seed) { engine_.seed(seed); }

    // Whole number in [min, max): the upper bound is never drawn. Returns min when max <= min.
    int range(int min, int max);
    // Whole number in [min, max], for the rules that include both bounds.
    int rangeInclusive(int min, int max);
    // Float in [min, max].
    float range(float min, float max);
    // Float in [0, 1).
    float value();
    bool chance(float probability) { return value() < probability; }

private:
    std::uint64_t below(std::uint64_t bound);  // uniform in [0, bound)
    std::mt19937_64 engine_;
};

}  // namespace platform
