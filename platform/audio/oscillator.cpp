/*
 * Generates waveforms and the pitch curves that drive them. A glide becomes a curve of cycles per
 * sample, which the oscillators multiply by their ratio and sum into a phase between 0 and 1. When
 * the pitch is constant, a block-based path computes the phases directly and needs no curve,
 * except for noise. All oscillators add to the output rather than overwrite it, so layers can
 * share a buffer that the caller has initialised.
 */
#include "platform/audio/oscillator.h"

#include <algorithm>
#include <cmath>

namespace platform {

std::optional<Waveform> waveformFromName(std::string_view name) {
    if (name == "sine") return Waveform::Sine;
    if (name == "square") return Waveform::Square;
    if (name == "saw") return Waveform::Saw;
    if (name == "triangle") return Waveform::Triangle;
    if (name == "noise") return Waveform::Noise;
    return std::nullopt;
}

// A sweep between equal frequencies, or vibrato with zero rate or depth, counts as steady.
bool isSteady(const PitchGlide& glide) {
    const bool sweeps = glide.sweepSamples > 0 && glide.endFrequency != glide.startFrequency;
    const bool wobbles = glide.vibratoRate > 0.0 && glide.vibratoDepth > 0.0;
    return !sweeps && !wobbles;
}

// Starts from a flat curve, overwrites it with the sweep, then scales it by the vibrato, so the
// wobble stays proportional to the current pitch.
std::vector<float> buildPitchCurve(const PitchGlide& glide, int sampleRate, std::size_t count) {
    std::vector<float> curve(count, static_cast<float>(glide.startFrequency / sampleRate));
    // An exponential sweep needs two positive frequencies; otherwise the curve stays at the start
    // frequency.
    const bool sweeps = glide.sweepSamples > 0 && glide.startFrequency > 0.0 && glide.endFrequency > 0.0 &&
                        glide.endFrequency != glide.startFrequency;
    if (sweeps) {
        // A constant factor per sample gives an even musical glide. From 880 to 440 Hz in 4
        // samples it is about 0.841, and four multiplications halve the pitch.
        const double ratio = std::pow(glide.endFrequency / glide.startFrequency, 1.0 / static_cast<double>(glide.sweepSamples));
        double increment = glide.startFrequency / sampleRate;
        const std::size_t sweepEnd = std::min(glide.sweepSamples, count);
        for (std::size_t i = 0; i < sweepEnd; ++i) {
            curve[i] = static_cast<float>(increment);
            increment *= ratio;
        }
        // After a complete sweep, increment has reached the end frequency. If count cuts the sweep
        // short, this range is empty.
        std::fill(curve.begin() + static_cast<std::ptrdiff_t>(sweepEnd), curve.end(), static_cast<float>(increment));
    }
    if (glide.vibratoRate > 0.0 && glide.vibratoDepth > 0.0) {
        const float step = static_cast<float>(glide.vibratoRate / sampleRate);
        const float depth = static_cast<float>(glide.vibratoDepth);
        float phase = 0.0f;
        for (float& value : curve) {
            // fastSine(0) is 0, so the first sample keeps its pitch. A depth of 0.01 then moves it
            // between about 0.99 and 1.01 times the curve.
            value *= 1.0f + depth * fastSine(phase);
            phase += step;
            if (phase >= 1.0f) phase -= 1.0f;
        }
    }
    return curve;
}

namespace {

// Smooths the jump of a naive waveform at phase 0 over one sample either side,
// which removes most of the aliasing that makes naive saws sound harsh at 22 kHz.
inline float polyBlep(float t, float dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

// Advances the caller's state in place. A state of 0 would stay 0 for good, so it must start
// nonzero.
inline std::uint32_t xorshift(std::uint32_t& state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

// The waveform is a template argument, so the choice is made at compile time and costs nothing per
// sample.
template <Waveform W>
inline float sampleAt(float phase, float dt, float duty) {
    if constexpr (W == Waveform::Sine) {
        return fastSine(phase);
    } else if constexpr (W == Waveform::Saw) {
        // The saw drops from 1 to -1 at the wrap, hence the subtraction: at phase 0 the result is
        // -1 + 1 = 0, the middle of the jump.
        return 2.0f * phase - 1.0f - polyBlep(phase, dt);
    } else if constexpr (W == Waveform::Square) {
        // Shifts the phase so the falling edge lies at 0, where polyBlep expects a jump. The
        // rising edge gets the correction added, the falling edge subtracted.
        float falling = phase - duty;
        if (falling < 0.0f) falling += 1.0f;
        return (phase < duty ? 1.0f : -1.0f) + polyBlep(phase, dt) - polyBlep(falling, dt);
    } else {
        // Triangle, shifted a quarter cycle so a note begins at 0 and rises.
        float shifted = phase + 0.25f;
        if (shifted >= 1.0f) shifted -= 1.0f;
        const float centred = shifted - 0.5f;
        return 1.0f - 4.0f * (centred < 0.0f ? -centred : centred);
    }
}

template <Waveform W>
void renderPitched(const OscillatorSettings& s, std::span<const float> curve, float* out) {
    constexpr float kMaxIncrement = 0.5f;  // never above Nyquist
    const float ratio = s.ratio;
    const float gain = s.gain;
    const float duty = s.duty;
    float phase = 0.0f;
    const std::size_t count = curve.size();
    for (std::size_t i = 0; i < count; ++i) {
        const float dt = std::min(curve[i] * ratio, kMaxIncrement);
        phase += dt;
        // One subtraction is enough because dt is at most 0.5.
        if (phase >= 1.0f) phase -= 1.0f;
        out[i] += gain * sampleAt<W>(phase, dt, duty);
    }
}

// A steady pitch needs no running sum: within a block every phase follows from the
// block's start, so the compiler can vectorise the block.
template <Waveform W>
void renderSteady(const OscillatorSettings& s, float increment, std::size_t count, float* out) {
    constexpr std::size_t kBlock = 16;
    const float dt = std::min(increment * s.ratio, 0.5f);
    const float gain = s.gain;
    const float duty = s.duty;
    float start = 0.0f;
    for (std::size_t base = 0; base < count; base += kBlock) {
        const std::size_t n = std::min(kBlock, count - base);
        float* block = out + base;
        for (std::size_t j = 0; j < n; ++j) {
            // j + 1 advances the phase before the first sample, as renderPitched does, so both
            // paths begin at phase dt.
            float phase = start + static_cast<float>(j + 1) * dt;
            // With 16 steps of up to 0.5 the phase can pass several whole cycles, so the integer
            // part is removed. Truncation equals floor here as phases are not negative.
            phase -= static_cast<float>(static_cast<int>(phase));
            block[j] += gain * sampleAt<W>(phase, dt, duty);
        }
        // Only the fraction is carried to the next block, which keeps float precision from fading
        // over long notes.
        start += static_cast<float>(n) * dt;
        start -= static_cast<float>(static_cast<int>(start));
    }
}

void renderNoise(const OscillatorSettings& s, std::span<const float> curve, float* out) {
    std::uint32_t rng = s.seed != 0 ? s.seed : 0x9E3779B9u;
    const float gain = s.gain;
    // Starting at 1 forces a draw on the first sample. With an increment of 0.25 the next one
    // follows four samples later.
    float phase = 1.0f;
    float held = 0.0f;
    const std::size_t count = curve.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (phase >= 1.0f) {
            // The noise increment is not capped, so it may exceed 1 and several cycles must be
            // dropped at once.
            phase -= std::floor(phase);
            // The top 24 bits fit a float exactly and are scaled to the range from -1 up to just
            // below 1.
            held = static_cast<float>(xorshift(rng) >> 8) * (2.0f / 16777216.0f) - 1.0f;
        }
        out[i] += gain * held;
        phase += curve[i] * s.ratio;
    }
}

}  // namespace

void addSteadyOscillator(const OscillatorSettings& settings, float increment, std::size_t count, float* out) {
    switch (settings.waveform) {
        case Waveform::Sine: renderSteady<Waveform::Sine>(settings, increment, count, out); break;
        case Waveform::Square: renderSteady<Waveform::Square>(settings, increment, count, out); break;
        case Waveform::Saw: renderSteady<Waveform::Saw>(settings, increment, count, out); break;
        case Waveform::Triangle: renderSteady<Waveform::Triangle>(settings, increment, count, out); break;
        case Waveform::Noise: {
            // renderNoise reads its pitch per sample, so the steady case passes a flat curve.
            const std::vector<float> curve(count, increment);
            renderNoise(settings, curve, out);
            break;
        }
    }
}

void addOscillator(const OscillatorSettings& settings, std::span<const float> pitchCurve, float* out) {
    switch (settings.waveform) {
        case Waveform::Sine: renderPitched<Waveform::Sine>(settings, pitchCurve, out); break;
        case Waveform::Square: renderPitched<Waveform::Square>(settings, pitchCurve, out); break;
        case Waveform::Saw: renderPitched<Waveform::Saw>(settings, pitchCurve, out); break;
        case Waveform::Triangle: renderPitched<Waveform::Triangle>(settings, pitchCurve, out); break;
        case Waveform::Noise: renderNoise(settings, pitchCurve, out); break;
    }
}

}  // namespace platform
