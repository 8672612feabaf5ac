#include "content/campaign/scenery_placement.h"

#include <cmath>

namespace content {

namespace {

// The streams of numbers a level's seed gives, one per use.
constexpr std::uint32_t kCloudStream = 0x100;
constexpr std::uint32_t kPropStream = 0x200;  // + the kind's place in the setting

// splitmix64's finaliser: a well-mixed 64-bit number for every input.
std::uint64_t mix(std::uint64_t z) {
    z += 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

float seededUnit(std::uint32_t seed, std::uint32_t stream, std::uint32_t index) {
    const std::uint64_t key = (static_cast<std::uint64_t>(seed) << 32) ^ (static_cast<std::uint64_t>(stream) << 20) ^ index;
    return static_cast<float>(mix(key) >> 40) / static_cast<float>(1u << 24);
}

std::vector<PlacedProp> strewProps(const SceneryLook& look, std::uint32_t seed, float left, float right) {
    std::vector<PlacedProp> out;
    for (std::size_t k = 0; k < look.props.size(); ++k) {
        const PropLook& kind = look.props[k];
        const std::uint32_t stream = kPropStream + static_cast<std::uint32_t>(k);
        // Each kind starts at its own place in its first stretch, so kinds of the same
        // spacing do not stand on one another.
        const float start = left + kind.every * seededUnit(seed, stream, 0);
        std::uint32_t draw = 1;
        for (int i = 0;; ++i) {
            const float even = start + kind.every * static_cast<float>(i);
            if (even > right + kind.every) break;
            const float x = even + (seededUnit(seed, stream, draw++) - 0.5f) * kind.jitter * kind.every;
            const float scale = kind.smallest + (kind.largest - kind.smallest) * seededUnit(seed, stream, draw++);
            const bool mirrored = seededUnit(seed, stream, draw++) < 0.5f;
            if (x < left || x > right) continue;
            out.push_back({kind.kind, x, scale, mirrored});
        }
    }
    return out;
}

std::vector<platform::Vec3> strewClouds(const CloudLook& clouds, std::uint32_t seed, float left, float right,
                                        float groundTop) {
    std::vector<platform::Vec3> out;
    std::uint32_t draw = 0;
    for (float even = left + clouds.every * 0.5f; even <= right; even += clouds.every) {
        const float x = even + (seededUnit(seed, kCloudStream, draw++) - 0.5f) * clouds.every * 0.6f;
        const float y = groundTop + clouds.lowest + (clouds.highest - clouds.lowest) * seededUnit(seed, kCloudStream, draw++);
        const float size = clouds.smallest + (clouds.largest - clouds.smallest) * seededUnit(seed, kCloudStream, draw++);
        out.push_back({x, y, size});
    }
    return out;
}

}  // namespace content
