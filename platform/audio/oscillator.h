#pragma once
// The synthesiser's oscillators: sine, band-limited square and saw (PolyBLEP), triangle
// and sample-and-hold noise. They follow a pitch curve (cycles per sample, one value per
// sample) that a tone computes once for its glide and vibrato and shares with its layers.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

enum class Waveform { Sine, Square, Saw, Triangle, Noise };

std::optional<Waveform> waveformFromName(std::string_view name);

struct PitchGlide {
    double startFrequency = 440.0;
    double endFrequency = 440.0;   // reached exponentially after sweepSamples, then held
    std::size_t sweepSamples = 0;  // 0: no glide
    double vibratoRate = 0.0;      // Hz
    double vibratoDepth = 0.0;     // frequency ratio deviation, e.g. 0.01 for about 17 cents
};

// Cycles per sample of the glide for `count` samples.
std::vector<float> buildPitchCurve(const PitchGlide& glide, int sampleRate, std::size_t count);

struct OscillatorSettings {
    Waveform waveform = Waveform::Sine;
    float ratio = 1.0f;  // multiple of the pitch curve
    float duty = 0.5f;   // square only: the high part of the cycle
    float gain = 1.0f;
    std::uint32_t seed = 1;  // noise only
};

// Adds one sample per pitch-curve entry into `out` (which holds at least as many).
// Noise draws a new value each time its phase wraps: at the sample rate and above that
// is every sample (white noise); lower pitches give a coarser, crunchier grain.
void addOscillator(const OscillatorSettings& settings, std::span<const float> pitchCurve, float* out);

// The same for a steady pitch of `increment` cycles per sample (no glide, no vibrato).
void addSteadyOscillator(const OscillatorSettings& settings, float increment, std::size_t count, float* out);

// Whether the glide changes pitch at all.
bool isSteady(const PitchGlide& glide);

// sin(2*pi*turns) for turns in [0, 1), accurate to about 0.1%: cheap enough for inner loops.
inline float fastSine(float turns) {
    const float x = 1.0f - 2.0f * turns;  // sin(2*pi*t) == sin(pi*x) with x in (-1, 1]
    const float ax = x < 0.0f ? -x : x;
    const float y = 4.0f * x * (1.0f - ax);
    const float ay = y < 0.0f ? -y : y;
    return 0.225f * (y * ay - y) + y;
}

}  // namespace platform
