#pragma once
// ADSR amplitude envelopes. A note is held for its gate time, then released; the release
// ends exactly at zero so a note never stops with a click.

#include <cstddef>

namespace platform {

struct Envelope {
    double attack = 0.005;  // seconds, linear rise from 0 to 1
    double decay = 0.1;     // seconds, curved fall from 1 to the sustain level
    double sustain = 0.7;   // level held while the gate is open
    double release = 0.1;   // seconds, curved fall from the gate-end level to 0
};

std::size_t secondsToSamples(double seconds, int sampleRate);

// Samples the envelope lasts after the gate closes.
std::size_t releaseSamples(const Envelope& envelope, int sampleRate);

// Samples until the envelope falls silent for good: gate plus release, or sooner when
// the sustain level is 0 and the decay ends before the gate closes (bells, plucks, drums).
std::size_t audibleSamples(const Envelope& envelope, std::size_t gateSamples, int sampleRate);

// Multiplies buffer[0, count) by the envelope of a note held for gateSamples
// (count is normally gateSamples + releaseSamples).
void applyEnvelope(const Envelope& envelope, std::size_t gateSamples, int sampleRate, float* buffer,
                   std::size_t count);

}  // namespace platform
