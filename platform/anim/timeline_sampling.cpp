/*
 * Finds the last key at or before a time by binary search, then holds its value or blends it
 * towards the next key's. Floats, vectors and colours share one template, where the mix overloads
 * pick the blend; attachment names use the same search but never blend. Keys must be in ascending
 * time order for the search to work.
 */
#include "platform/anim/timeline_sampling.h"

#include <algorithm>

namespace platform {

namespace {

// Index of the last key at or before `time`; -1 when time is before the first key.
template <class Key>
std::ptrdiff_t keyAtOrBefore(std::span<const Key> keys, float time) {
    // Among keys with equal times the last one wins: for times 0, 1, 1, 2, time 1 gives index 2.
    auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](float t, const Key& k) { return t < k.time; });
    return (after - keys.begin()) - 1;
}

Vec2 mix(Vec2 a, Vec2 b, float t) { return Vec2::lerp(a, b, t); }
float mix(float a, float b, float t) { return lerp(a, b, t); }
Color mix(Color a, Color b, float t) { return Color::lerp(a, b, t); }

template <class Key>
auto sample(std::span<const Key> keys, float time) -> decltype(keys[0].value) {
    if (keys.empty()) return {};
    const std::ptrdiff_t i = keyAtOrBefore(keys, time);
    if (i < 0) return keys.front().value;
    const auto index = static_cast<std::size_t>(i);
    if (index + 1 >= keys.size()) return keys.back().value;
    const Key& from = keys[index];
    const Key& to = keys[index + 1];
    if (from.curve == CurveType::Stepped) return from.value;
    const float span = to.time - from.time;
    if (span <= 0.0f) return to.value;
    // With value 0 at 1 s and 10 at 3 s, time 1.5 gives the fraction 0.25 and so 2.5.
    return mix(from.value, to.value, (time - from.time) / span);
}

}  // namespace

float sampleKeys(std::span<const FloatKey> keys, float time) { return sample(keys, time); }
Vec2 sampleKeys(std::span<const Vec2Key> keys, float time) { return sample(keys, time); }
Color sampleKeys(std::span<const ColorKey> keys, float time) { return sample(keys, time); }

AttachmentNameId sampleKeys(std::span<const AttachmentKey> keys, float time) {
    if (keys.empty()) return kNoAttachment;
    const std::ptrdiff_t i = keyAtOrBefore(keys, time);
    return i < 0 ? keys.front().name : keys[static_cast<std::size_t>(i)].name;
}

}  // namespace platform
