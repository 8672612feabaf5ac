#include "platform/audio/oscillator.h"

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

namespace {

// Smooths the jump of a naive waveform at phase 0 over one sample either side,
// which removes most of the aliasing that makes naive saws sound harsh at 22 kHz.
inline double polyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

inline std::uint32_t xorshift(std::uint32_t& state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

struct NoiseState {
    std::uint32_t rng;
    float held;
};

template <Waveform W>
inline float sampleAt(double phase, double dt, float duty, NoiseState& noise, bool wrapped) {
    if constexpr (W == Waveform::Sine) {
        return fastSine(static_cast<float>(phase));
    } else if constexpr (W == Waveform::Saw) {
        return static_cast<float>(2.0 * phase - 1.0 - polyBlep(phase, dt));
    } else if constexpr (W == Waveform::Square) {
        double value = phase < duty ? 1.0 : -1.0;
        value += polyBlep(phase, dt);
        double falling = phase - duty;
        if (falling < 0.0) falling += 1.0;
        value -= polyBlep(falling, dt);
        return static_cast<float>(value);
    } else if constexpr (W == Waveform::Triangle) {
        // Starts at 0 and rises, so a note begins without a step.
        double shifted = phase + 0.25;
        if (shifted >= 1.0) shifted -= 1.0;
        return static_cast<float>(1.0 - 4.0 * std::fabs(shifted - 0.5));
    } else {
        if (wrapped) noise.held = static_cast<float>(xorshift(noise.rng) >> 8) * (2.0f / 16777216.0f) - 1.0f;
        return noise.held;
    }
}

template <Waveform W>
void render(const OscillatorSettings& s, int sampleRate, float* out, std::size_t count) {
    const double nyquistIncrement = 0.5;
    double increment = s.startFrequency / sampleRate;
    const double sweepRatio =
        s.sweepSamples > 0 && s.startFrequency > 0.0 && s.endFrequency > 0.0
            ? std::pow(s.endFrequency / s.startFrequency, 1.0 / static_cast<double>(s.sweepSamples))
            : 1.0;
    const std::size_t sweepEnd = sweepRatio != 1.0 ? s.sweepSamples : 0;
    const bool vibrato = s.vibratoRate > 0.0 && s.vibratoDepth > 0.0;
    const float vibratoIncrement = static_cast<float>(s.vibratoRate / sampleRate);
    const float depth = static_cast<float>(s.vibratoDepth);
    float vibratoPhase = 0.0f;

    NoiseState noise{s.seed != 0 ? s.seed : 0x9E3779B9u, 0.0f};
    // Noise draws a new value each time its phase wraps; at or above the sample rate
    // that is every sample (white noise), lower rates give a coarser, crunchier grain.
    double phase = W == Waveform::Noise ? 0.999999 : 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        double dt = increment;
        if (vibrato) {
            dt *= 1.0 + depth * fastSine(vibratoPhase);
            vibratoPhase += vibratoIncrement;
            if (vibratoPhase >= 1.0f) vibratoPhase -= 1.0f;
        }
        if (W != Waveform::Noise && dt > nyquistIncrement) dt = nyquistIncrement;
        phase += dt;
        bool wrapped = false;
        if (phase >= 1.0) {
            phase -= std::floor(phase);
            wrapped = true;
        }
        out[i] += s.gain * sampleAt<W>(phase, dt, s.duty, noise, wrapped);
        if (i < sweepEnd) increment *= sweepRatio;
    }
}

}  // namespace

void addOscillator(const OscillatorSettings& settings, int sampleRate, float* out, std::size_t count) {
    switch (settings.waveform) {
        case Waveform::Sine: render<Waveform::Sine>(settings, sampleRate, out, count); break;
        case Waveform::Square: render<Waveform::Square>(settings, sampleRate, out, count); break;
        case Waveform::Saw: render<Waveform::Saw>(settings, sampleRate, out, count); break;
        case Waveform::Triangle: render<Waveform::Triangle>(settings, sampleRate, out, count); break;
        case Waveform::Noise: render<Waveform::Noise>(settings, sampleRate, out, count); break;
    }
}

}  // namespace platform
