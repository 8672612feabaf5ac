/*
 * Turns a recipe's tracks into one looped clip of samples. Every pattern event becomes a rendered
 * note, fetched from the note renderer and mixed with wrap-around at its step's position. Tracks
 * that feed the echo also add to a separate send buffer, which is repeated into the mix once all
 * notes are placed. Peak scaling comes last, because overlapping notes and echoes change the
 * level.
 */
#include "platform/audio/music_renderer.h"

#include "platform/audio/mixing.h"

#include <cmath>

namespace platform {

std::size_t musicSampleCount(const MusicRecipe& music, int sampleRate) {
    return static_cast<std::size_t>(std::llround(music.lengthSeconds() * sampleRate));
}

std::vector<float> renderMusic(const MusicRecipe& music, NoteRenderer& notes) {
    const int sampleRate = notes.sampleRate();
    const std::size_t sampleCount = musicSampleCount(music, sampleRate);
    std::vector<float> mix(sampleCount, 0.0f);
    const bool echo = music.echo.taps > 0 && music.echo.feedback > 0.0f;
    std::vector<float> echoSend(echo ? sampleCount : 0, 0.0f);
    // Derived from the rounded sample count rather than the tempo, so the steps span the clip
    // exactly and no drift builds up at the seam.
    const double samplesPerStep = static_cast<double>(sampleCount) / static_cast<double>(music.totalSteps());

    for (const SequenceTrack& track : music.tracks) {
        const std::size_t passes = music.totalSteps() / track.pattern.stepCount;
        for (std::size_t pass = 0; pass < passes; ++pass) {
            for (const PatternEvent& event : track.pattern.events) {
                const std::size_t step = pass * track.pattern.stepCount + event.step;
                // Odd steps, counted from 0 across the whole piece, are delayed by a fraction of a
                // step.
                const double swing = step % 2 == 1 ? music.swing * samplesPerStep : 0.0;
                const auto start = static_cast<std::size_t>(std::llround(static_cast<double>(step) * samplesPerStep + swing));
                const auto gate = static_cast<std::size_t>(std::llround(static_cast<double>(event.length) * samplesPerStep));
                const float gain = track.gain * event.velocity;
                auto place = [&](int midi) {
                    std::span<const float> note = notes.note(track.instrument, midi, gate);
                    mixWrapped(mix, note, start, gain);
                    if (echo && track.echoSend > 0.0f) mixWrapped(echoSend, note, start, gain * track.echoSend);
                };
                if (event.midiNotes.empty()) {
                    // -1 selects the instrument's own pitch, so neither transposition applies.
                    place(-1);
                } else {
                    for (int midi : event.midiNotes) place(midi + track.transpose + music.transpose);
                }
            }
        }
    }
    if (echo) {
        // The delay is in beats: 0.5 beats at tempo 120 and 44100 Hz is 0.25 s, or 11025 samples.
        const auto delay =
            static_cast<std::size_t>(std::llround(music.echo.delay * 60.0 / music.tempo * sampleRate));
        addEchoWrapped(mix, echoSend, delay, music.echo.feedback, music.echo.taps);
    }
    normalisePeak(mix, music.playback.peak);
    return mix;
}

}  // namespace platform
