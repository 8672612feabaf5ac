/*
 * Smooths or thins a sample buffer in place with one-pole filters. One shared formula turns a
 * cutoff in hertz into a smoothing coefficient. The low-pass glides its cutoff block by block
 * through one filter object, while the high-pass keeps a single running average and subtracts it.
 */
#include "platform/audio/low_pass_filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

float onePoleCoefficient(double hertz, int sampleRate) {
    // The clamp keeps the cutoff between 1 Hz and just under half the sample rate, so 1000 Hz at
    // 22050 Hz gives about 0.248.
    const double clamped = std::clamp(hertz, 1.0, sampleRate * 0.49);
    return static_cast<float>(1.0 - std::exp(-2.0 * std::numbers::pi * clamped / sampleRate));
}

}  // namespace

void LowPassFilter::setCutoff(double hertz, int sampleRate) { coefficient_ = onePoleCoefficient(hertz, sampleRate); }

void applyLowPass(float* buffer, std::size_t count, double cutoffStart, double cutoffEnd, int sampleRate) {
    if (count == 0) return;
    // Recomputing the coefficient every block keeps exp() out of the inner loop.
    constexpr std::size_t kBlock = 32;
    // One filter serves all blocks: setCutoff replaces only the coefficient, so the stages carry
    // over without clicks.
    LowPassFilter filter;
    const double ratio = cutoffEnd / cutoffStart;
    for (std::size_t start = 0; start < count; start += kBlock) {
        const double progress = static_cast<double>(start) / static_cast<double>(count);
        filter.setCutoff(cutoffStart * std::pow(ratio, progress), sampleRate);
        const std::size_t end = std::min(start + kBlock, count);
        for (std::size_t i = start; i < end; ++i) buffer[i] = filter.process(buffer[i]);
    }
}

void applyHighPass(float* buffer, std::size_t count, double cutoff, int sampleRate) {
    const float coefficient = onePoleCoefficient(cutoff, sampleRate);
    float low = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        low += coefficient * (buffer[i] - low);
        buffer[i] -= low;
    }
}

}  // namespace platform
