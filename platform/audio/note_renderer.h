#pragma once
// Renders single notes of the bank's instruments, keeping each distinct note (instrument,
// pitch, held length) so a piece that repeats its phrases synthesises each note once.

#include "platform/audio/sound_bank_recipe.h"

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

namespace platform {

class NoteRenderer {
public:
    NoteRenderer(const std::vector<Instrument>& instruments, int sampleRate)
        : instruments_(instruments), sampleRate_(sampleRate) {}

    // midiNote < 0 plays the instrument's own fixed pitch. The span stays valid as long
    // as the renderer lives.
    std::span<const float> note(std::size_t instrument, int midiNote, std::size_t gateSamples);

    int sampleRate() const { return sampleRate_; }

private:
    const std::vector<Instrument>& instruments_;
    int sampleRate_;
    std::unordered_map<std::uint64_t, std::vector<float>> cache_;
};

}  // namespace platform
