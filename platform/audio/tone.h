#pragma once
// One synthesised note: layered oscillators sharing a pitch sweep, vibrato, an ADSR
// envelope and filters. Effects are built from tones; instruments are tone templates.

#include "platform/audio/envelope.h"
#include "platform/audio/oscillator.h"

#include <cstdint>
#include <vector>

namespace platform {

struct OscillatorLayer {
    Waveform waveform = Waveform::Sine;
    double ratio = 1.0;        // frequency multiple of the tone's pitch
    double detuneCents = 0.0;  // a few cents against another layer gives a chorus
    float gain = 1.0f;
    float duty = 0.5f;
};

struct ToneSpec {
    std::vector<OscillatorLayer> layers;
    double frequency = 440.0;
    double sweepTo = 0.0;    // end frequency of an exponential glide; 0 keeps the pitch
    double sweepTime = 0.0;  // seconds of the glide; 0 glides over the whole note
    double vibratoRate = 0.0;
    double vibratoCents = 0.0;
    Envelope envelope;
    double gate = 0.1;  // seconds held before the release
    double lowpassStart = 0.0;  // 0: no low-pass
    double lowpassEnd = 0.0;    // 0: same as the start
    double highpass = 0.0;      // 0: no high-pass
    float gain = 1.0f;
    std::uint32_t seed = 1;
};

// Samples the tone lasts until it is silent: at most its gate plus its release.
std::size_t toneSampleCount(const ToneSpec& tone, int sampleRate);

// Renders the tone from its first sample (silent) to its last (back at zero).
std::vector<float> renderTone(const ToneSpec& tone, int sampleRate);

}  // namespace platform
