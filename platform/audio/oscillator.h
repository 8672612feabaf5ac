#pragma once
// The synthesiser's oscillators: sine, band-limited square and saw (PolyBLEP), triangle
// and sample-and-hold noise, each with an exponential pitch sweep and optional vibrato.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

enum class Waveform { Sine, Square, Saw, Triangle, Noise };

std::optional<Waveform> waveformFromName(std::string_view name);

struct OscillatorSettings {
    Waveform waveform = Waveform::Sine;
    double startFrequency = 440.0;
    // The pitch glides exponentially from start to end over sweepSamples, then stays.
    double endFrequency = 440.0;
    std::size_t sweepSamples = 0;
    double vibratoRate = 0.0;   // Hz
    double vibratoDepth = 0.0;  // frequency ratio deviation, e.g. 0.01 for about 17 cents
    float duty = 0.5f;          // square only: the high part of the cycle
    float gain = 1.0f;
    std::uint32_t seed = 1;     // noise only
};

// Adds `count` samples of the oscillator into `out`.
void addOscillator(const OscillatorSettings& settings, int sampleRate, float* out, std::size_t count);

// sin(2*pi*turns) for turns in [0, 1), accurate to about 0.1%: cheap enough for inner loops.
inline float fastSine(float turns) {
    const float x = 1.0f - 2.0f * turns;  // sin(2*pi*t) == sin(pi*x) with x in (-1, 1]
    const float ax = x < 0.0f ? -x : x;
    const float y = 4.0f * x * (1.0f - ax);
    const float ay = y < 0.0f ? -y : y;
    return 0.225f * (y * ay - y) + y;
}

}  // namespace platform
