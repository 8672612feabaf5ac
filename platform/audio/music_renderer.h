#pragma once
// Renders a piece of music as one seamless loop: the pattern of every track repeats to
// fill the piece, and whatever rings past the end (note tails, echoes) sounds again over
// the start, so the last sample flows into the first.

#include "platform/audio/note_renderer.h"

namespace platform {

std::vector<float> renderMusic(const MusicRecipe& music, NoteRenderer& notes);

// Exact length in samples: the clip holds precisely bars x beats at the tempo.
std::size_t musicSampleCount(const MusicRecipe& music, int sampleRate);

}  // namespace platform
