/*
 * Renders one tone to samples. The layers are summed into a zeroed buffer, which is then filtered,
 * shaped by the envelope and scaled by the gain, all in place. Pitch movement is worked out once
 * as a curve that the layers share.
 */
#include "platform/audio/tone.h"

#include "platform/audio/low_pass_filter.h"

#include <cmath>

namespace platform {

namespace {

// 1200 cents double the frequency, and 0 gives exactly 1.
double centsToRatio(double cents) { return std::exp2(cents / 1200.0); }

}  // namespace

std::size_t toneSampleCount(const ToneSpec& tone, int sampleRate) {
    return audibleSamples(tone.envelope, secondsToSamples(tone.gate, sampleRate), sampleRate);
}

std::vector<float> renderTone(const ToneSpec& tone, int sampleRate) {
    const std::size_t gate = secondsToSamples(tone.gate, sampleRate);
    const std::size_t count = toneSampleCount(tone, sampleRate);
    std::vector<float> samples(count, 0.0f);
    if (count == 0) return samples;

    PitchGlide glide;
    glide.startFrequency = tone.frequency;
    glide.endFrequency = tone.sweepTo > 0.0 ? tone.sweepTo : tone.frequency;
    // A sweep without a time of its own is spread over the whole tone, release included.
    glide.sweepSamples = tone.sweepTo > 0.0 ? (tone.sweepTime > 0.0 ? secondsToSamples(tone.sweepTime, sampleRate) : count) : 0;
    glide.vibratoRate = tone.vibratoRate;
    // Stored as a deviation from 1: 50 cents give about 0.029.
    glide.vibratoDepth = centsToRatio(tone.vibratoCents) - 1.0;
    // A steady pitch needs no curve, only one increment in cycles per sample: 441 Hz at 22050 Hz
    // is 0.02.
    const bool steady = isSteady(glide);
    const std::vector<float> pitchCurve = steady ? std::vector<float>() : buildPitchCurve(glide, sampleRate, count);
    const auto steadyIncrement = static_cast<float>(tone.frequency / sampleRate);

    std::uint32_t seed = tone.seed;
    for (const OscillatorLayer& layer : tone.layers) {
        OscillatorSettings settings;
        settings.waveform = layer.waveform;
        settings.ratio = static_cast<float>(layer.ratio * centsToRatio(layer.detuneCents));
        settings.duty = layer.duty;
        settings.gain = layer.gain;
        settings.seed = seed;
        // The seed advances for every layer, noise or not, so reordering layers changes the noise.
        seed = seed * 1664525u + 1013904223u;  // each noise layer gets its own grain
        if (steady) {
            addSteadyOscillator(settings, steadyIncrement, count, samples.data());
        } else {
            addOscillator(settings, pitchCurve, samples.data());
        }
    }

    if (tone.lowpassStart > 0.0) {
        const double end = tone.lowpassEnd > 0.0 ? tone.lowpassEnd : tone.lowpassStart;
        applyLowPass(samples.data(), count, tone.lowpassStart, end, sampleRate);
    }
    if (tone.highpass > 0.0) applyHighPass(samples.data(), count, tone.highpass, sampleRate);
    // Comes after the filters, so the fades act on the filtered sound.
    applyEnvelope(tone.envelope, gate, sampleRate, samples.data(), count);
    if (tone.gain != 1.0f) {
        for (float& s : samples) s *= tone.gain;
    }
    return samples;
}

}  // namespace platform
