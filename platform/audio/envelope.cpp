/*
 * Converts envelope times to sample counts and shapes a buffer in place with them. Every length
 * goes through secondsToSamples, so the counts that callers size buffers with agree with the
 * stages applied. In applyEnvelope one index runs through attack, decay, sustain, release and
 * silence, each loop starting where the last one stopped.
 */
#include "platform/audio/envelope.h"

#include <algorithm>
#include <cmath>

namespace platform {

std::size_t secondsToSamples(double seconds, int sampleRate) {
    // Written as a negation so that NaN gives 0 too, like zero and negative times.
    if (!(seconds > 0.0)) return 0;
    return static_cast<std::size_t>(std::llround(seconds * sampleRate));
}

std::size_t releaseSamples(const Envelope& envelope, int sampleRate) {
    return secondsToSamples(envelope.release, sampleRate);
}

std::size_t audibleSamples(const Envelope& envelope, std::size_t gateSamples, int sampleRate) {
    const std::size_t shaped = secondsToSamples(envelope.attack, sampleRate) + secondsToSamples(envelope.decay, sampleRate);
    // With sustain 0 and attack plus decay of 100 samples, a gate of 500 gives 100, but a gate of
    // 50 gives 50 plus the release.
    if (envelope.sustain <= 0.0 && shaped <= gateSamples) return shaped;
    return gateSamples + releaseSamples(envelope, sampleRate);
}

void applyEnvelope(const Envelope& envelope, std::size_t gateSamples, int sampleRate, float* buffer,
                   std::size_t count) {
    const std::size_t attack = secondsToSamples(envelope.attack, sampleRate);
    const std::size_t decay = secondsToSamples(envelope.decay, sampleRate);
    const float sustain = static_cast<float>(std::clamp(envelope.sustain, 0.0, 1.0));
    const std::size_t release = releaseSamples(envelope, sampleRate);

    auto heldLevel = [&](std::size_t i) -> float {
        if (i < attack) return static_cast<float>(i) / static_cast<float>(attack);
        if (i < attack + decay) {
            const float u = 1.0f - static_cast<float>(i - attack) / static_cast<float>(decay);
            // Halfway through the decay to a sustain of 0.5 the level is 0.5 + 0.5 * 0.25 = 0.625.
            return sustain + (1.0f - sustain) * u * u;
        }
        return sustain;
    };

    // A buffer shorter than the gate ends while the note is held, with no release.
    const std::size_t gate = std::min(gateSamples, count);
    std::size_t i = 0;
    const std::size_t attackEnd = std::min(attack, gate);
    const float attackStep = attack > 0 ? 1.0f / static_cast<float>(attack) : 0.0f;
    for (; i < attackEnd; ++i) buffer[i] *= static_cast<float>(i) * attackStep;
    const std::size_t decayEnd = std::min(attack + decay, gate);
    const float decayStep = decay > 0 ? 1.0f / static_cast<float>(decay) : 0.0f;
    for (; i < decayEnd; ++i) {
        const float u = 1.0f - static_cast<float>(i - attack) * decayStep;
        buffer[i] *= sustain + (1.0f - sustain) * u * u;
    }
    for (; i < gate; ++i) buffer[i] *= sustain;

    // The release starts from the level reached, not from sustain: a gate of 50 in an attack of
    // 100 starts it at 0.5, which avoids a jump.
    const float gateLevel = heldLevel(gate);
    const std::size_t releaseEnd = std::min(gate + release, count);
    const float releaseStep = release > 0 ? 1.0f / static_cast<float>(release) : 0.0f;
    for (; i < releaseEnd; ++i) {
        const float u = 1.0f - static_cast<float>(i - gate) * releaseStep;
        buffer[i] *= gateLevel * u * u;
    }
    for (; i < count; ++i) buffer[i] = 0.0f;
}

}  // namespace platform
