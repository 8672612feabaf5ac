/*
 * Produces the samples of one instrument note and caches them by instrument, pitch and gate
 * length. Rehashing an unordered_map does not move its elements, so returned spans survive later
 * insertions.
 */
#include "platform/audio/note_renderer.h"

namespace platform {

std::span<const float> NoteRenderer::note(std::size_t instrumentIndex, int midiNote, std::size_t gateSamples) {
    // Gate length fills the low 32 bits, the pitch the next 8 and the instrument the rest. Adding
    // 1 maps pitch -1 to 0.
    const std::uint64_t key = (static_cast<std::uint64_t>(instrumentIndex) << 40) |
                              (static_cast<std::uint64_t>(midiNote + 1) & 0xFFu) << 32 |
                              (static_cast<std::uint64_t>(gateSamples) & 0xFFFFFFFFu);
    auto found = cache_.find(key);
    if (found != cache_.end()) return found->second;

    const Instrument& instrument = instruments_[instrumentIndex];
    ToneSpec tone = instrument.tone;
    const double pitch = midiNote < 0 ? instrument.tone.frequency : midiToFrequency(midiNote);
    tone.frequency = pitch;
    if (instrument.pitchDropRatio != 1.0) {
        // The tone starts at the scaled pitch and sweeps to the real one.
        tone.frequency = pitch * instrument.pitchDropRatio;
        tone.sweepTo = pitch;
        tone.sweepTime = instrument.pitchDropTime;
    }
    tone.gate = static_cast<double>(gateSamples) / sampleRate_;
    // Setting the low bit keeps the seed nonzero.
    tone.seed = static_cast<std::uint32_t>(key * 2654435761u) | 1u;
    return cache_.emplace(key, renderTone(tone, sampleRate_)).first->second;
}

}  // namespace platform
