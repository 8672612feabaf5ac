/*
 * Adds up tone repeats and sequence notes in one buffer of the effect's length and, when echo is
 * on, also in a send buffer scaled by each part's send level. The finishing order matters: the
 * echo goes in before the peak is normalised so that it counts towards the peak, and the fade
 * comes last so that it covers the echo too.
 */
#include "platform/audio/effect_renderer.h"

#include "platform/audio/mixing.h"

#include <cmath>

namespace platform {

namespace {

// Even when every part fits, an echo tail may not; a short fade keeps the end click-free.
constexpr double kEndFadeSeconds = 0.008;

}  // namespace

std::vector<float> renderEffect(const EffectRecipe& effect, NoteRenderer& notes) {
    const int sampleRate = notes.sampleRate();
    const std::size_t sampleCount = secondsToSamples(effect.length, sampleRate);
    std::vector<float> mix(sampleCount, 0.0f);
    const bool echo = effect.echo.taps > 0 && effect.echo.feedback > 0.0f;
    // Stays empty without echo, so every use of it is guarded by the echo flag.
    std::vector<float> echoSend(echo ? sampleCount : 0, 0.0f);

    for (const EffectTone& item : effect.tones) {
        double start = item.at;
        double spacing = item.every;
        // A copy, because each repeat changes it and the recipe is const.
        ToneSpec tone = item.tone;
        for (int repeat = 0; repeat < item.repeat; ++repeat) {
            const std::vector<float> rendered = renderTone(tone, sampleRate);
            const std::size_t offset = secondsToSamples(start, sampleRate);
            mixAt(mix, rendered, offset, 1.0f);
            if (echo && item.echoSend > 0.0f) mixAt(echoSend, rendered, offset, item.echoSend);

            // The gap is used before it grows: from 0 with a gap of 0.1 and growth 0.5, repeats
            // start at 0, 0.1 and 0.15.
            start += spacing;
            spacing *= item.everyGrowth;
            // 1200 cents double the pitch. Scaling both ends of the sweep keeps its ratio.
            const double step = std::exp2(item.pitchStepCents / 1200.0);
            tone.frequency *= step;
            tone.sweepTo *= step;
            tone.gain *= item.gainStep;
            tone.seed = tone.seed * 1664525u + 1013904223u;
        }
    }

    for (const EffectSequence& sequence : effect.sequences) {
        // At tempo 120, 4 steps per beat and 48000 Hz a step is 6000 samples.
        const double samplesPerStep = 60.0 / sequence.tempo / sequence.stepsPerBeat * sampleRate;
        const SequenceTrack& track = sequence.track;
        for (const PatternEvent& event : track.pattern.events) {
            // Each offset is rounded from its step number, not summed, so rounding errors do not
            // build up.
            const std::size_t offset = secondsToSamples(sequence.at, sampleRate) +
                                       static_cast<std::size_t>(std::llround(static_cast<double>(event.step) * samplesPerStep));
            const auto gate = static_cast<std::size_t>(std::llround(static_cast<double>(event.length) * samplesPerStep));
            const float gain = track.gain * event.velocity;
            auto place = [&](int midi) {
                std::span<const float> note = notes.note(track.instrument, midi, gate);
                mixAt(mix, note, offset, gain);
                if (echo && track.echoSend > 0.0f) mixAt(echoSend, note, offset, gain * track.echoSend);
            };
            if (event.midiNotes.empty()) {
                // An event without notes still sounds once, with -1 as its note and no
                // transposing.
                place(-1);
            } else {
                for (int midi : event.midiNotes) place(midi + track.transpose);
            }
        }
    }

    if (echo) addEcho(mix, echoSend, secondsToSamples(effect.echo.delay, sampleRate), effect.echo.feedback, effect.echo.taps);
    normalisePeak(mix, effect.playback.peak);
    fadeOutTail(mix, secondsToSamples(kEndFadeSeconds, sampleRate));
    return mix;
}

}  // namespace platform
