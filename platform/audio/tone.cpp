#include "platform/audio/tone.h"

#include "platform/audio/low_pass_filter.h"

#include <cmath>

namespace platform {

namespace {

double centsToRatio(double cents) { return std::exp2(cents / 1200.0); }

}  // namespace

std::size_t toneSampleCount(const ToneSpec& tone, int sampleRate) {
    return secondsToSamples(tone.gate, sampleRate) + releaseSamples(tone.envelope, sampleRate);
}

std::vector<float> renderTone(const ToneSpec& tone, int sampleRate) {
    const std::size_t gate = secondsToSamples(tone.gate, sampleRate);
    const std::size_t count = toneSampleCount(tone, sampleRate);
    std::vector<float> samples(count, 0.0f);
    if (count == 0) return samples;

    const bool sweeps = tone.sweepTo > 0.0;
    const std::size_t sweepSamples =
        sweeps ? (tone.sweepTime > 0.0 ? secondsToSamples(tone.sweepTime, sampleRate) : count) : 0;
    std::uint32_t seed = tone.seed;
    for (const OscillatorLayer& layer : tone.layers) {
        const double multiple = layer.ratio * centsToRatio(layer.detuneCents);
        OscillatorSettings settings;
        settings.waveform = layer.waveform;
        settings.startFrequency = tone.frequency * multiple;
        settings.endFrequency = sweeps ? tone.sweepTo * multiple : settings.startFrequency;
        settings.sweepSamples = sweepSamples;
        settings.vibratoRate = tone.vibratoRate;
        settings.vibratoDepth = centsToRatio(tone.vibratoCents) - 1.0;
        settings.duty = layer.duty;
        settings.gain = layer.gain;
        settings.seed = seed;
        seed = seed * 1664525u + 1013904223u;  // each noise layer gets its own grain
        addOscillator(settings, sampleRate, samples.data(), count);
    }

    if (tone.lowpassStart > 0.0) {
        const double end = tone.lowpassEnd > 0.0 ? tone.lowpassEnd : tone.lowpassStart;
        applyLowPass(samples.data(), count, tone.lowpassStart, end, sampleRate);
    }
    if (tone.highpass > 0.0) applyHighPass(samples.data(), count, tone.highpass, sampleRate);
    applyEnvelope(tone.envelope, gate, sampleRate, samples.data(), count);
    if (tone.gain != 1.0f) {
        for (float& s : samples) s *= tone.gain;
    }
    return samples;
}

}  // namespace platform
