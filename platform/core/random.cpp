#include "platform/core/random.h"

namespace platform {

std::uint64_t Random::below(std::uint64_t bound) {
    // Rejection sampling keeps every value equally likely, and unlike the standard
    // distributions gives the same sequence with every standard library.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    std::uint64_t draw;
    do {
        draw = engine_();
    } while (draw >= limit);
    return draw % bound;
}

int Random::range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(below(span)));
}

int Random::rangeInclusive(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min) + 1;
    return static_cast<int>(min + static_cast<std::int64_t>(below(span)));
}

float Random::value() {
    // 24 random bits give every float in [0, 1) on an even grid.
    return static_cast<float>(engine_() >> 40) * (1.0f / 16777216.0f);
}

float Random::range(float min, float max) {
    if (max <= min) return min;
    const float unit = static_cast<float>(engine_() >> 40) * (1.0f / 16777215.0f);  // [0, 1]
    return min + (max - min) * unit;
}

}  // namespace platform
