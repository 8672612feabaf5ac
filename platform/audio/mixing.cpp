/*
 * Adds sample buffers into one another and measures or scales their level. Both echo functions
 * repeat one send buffer through a mixing primitive, either cut off at the end or wrapped to the
 * start. Wrapped mixing is itself built from clipped pieces. The level functions work in place or
 * only read.
 */
#include "platform/audio/mixing.h"

#include <algorithm>
#include <cmath>

namespace platform {

void mixAt(std::span<float> dst, std::span<const float> src, std::size_t offset, float gain) {
    // Returning here also keeps the subtraction below from wrapping around, as sizes are unsigned.
    if (offset >= dst.size()) return;
    const std::size_t count = std::min(src.size(), dst.size() - offset);
    float* out = dst.data() + offset;
    const float* in = src.data();
    for (std::size_t i = 0; i < count; ++i) out[i] += gain * in[i];
}

void mixWrapped(std::span<float> dst, std::span<const float> src, std::size_t offset, float gain) {
    if (dst.empty()) return;
    std::size_t position = offset % dst.size();
    // Each turn fills up to the end of dst, then restarts at 0. With 10 samples in dst, 25 in src
    // and offset 7, the pieces are 3, 10, 10 and 2.
    while (!src.empty()) {
        const std::size_t count = std::min(src.size(), dst.size() - position);
        mixAt(dst, src.first(count), position, gain);
        src = src.subspan(count);
        position = 0;
    }
}

void addEcho(std::span<float> dst, std::span<const float> send, std::size_t delay, float feedback, int taps) {
    float gain = 1.0f;
    for (int tap = 1; tap <= taps; ++tap) {
        // Multiplying before mixing makes the first repeat already quieter: feedback 0.5 gives
        // 0.5, 0.25, 0.125. The undelayed send is not added.
        gain *= feedback;
        mixAt(dst, send, delay * static_cast<std::size_t>(tap), gain);
    }
}

void addEchoWrapped(std::span<float> dst, std::span<const float> send, std::size_t delay, float feedback,
                    int taps) {
    float gain = 1.0f;
    for (int tap = 1; tap <= taps; ++tap) {
        gain *= feedback;
        mixWrapped(dst, send, delay * static_cast<std::size_t>(tap), gain);
    }
}

float peakLevel(std::span<const float> samples) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

float rmsLevel(std::span<const float> samples) {
    if (samples.empty()) return 0.0f;
    double sum = 0.0;
    for (float s : samples) sum += static_cast<double>(s) * s;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

void normalisePeak(std::span<float> samples, float peak) {
    const float current = peakLevel(samples);
    if (current <= 0.0f) return;
    const float scale = peak / current;
    for (float& s : samples) s *= scale;
}

void fadeOutTail(std::span<float> samples, std::size_t count) {
    count = std::min(count, samples.size());
    const std::size_t start = samples.size() - count;
    for (std::size_t i = 0; i < count; ++i) {
        // The factor ends at exactly 0: a count of 4 gives 0.75, 0.5, 0.25, 0.
        samples[start + i] *= static_cast<float>(count - 1 - i) / static_cast<float>(count);
    }
}

}  // namespace platform
