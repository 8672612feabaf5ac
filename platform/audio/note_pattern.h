#pragma once
// Note patterns as the sound bank's designer writes them: one token per step,
// e.g. "C4 - E4 . A3:min x ." ("-" holds the previous note, "." rests, "x" plays an
// instrument's own pitch, "+" joins notes into a chord, ":min" names a chord,
// a trailing "!" accents and "~" softens; "|" marks bars for the reader and is skipped).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct PatternEvent {
    std::size_t step = 0;    // first step, in the piece's base steps
    std::size_t length = 1;  // steps the note is held
    std::vector<int> midiNotes;  // empty: the instrument's own fixed pitch
    float velocity = 1.0f;
};

struct NotePattern {
    std::vector<PatternEvent> events;
    std::size_t stepCount = 0;  // base steps one pass of the pattern covers
};

struct PatternResult {
    std::optional<NotePattern> pattern;
    std::string error;  // set when pattern is empty
};

// Each token lasts `stepLength` base steps (a pad written in whole bars uses a long step).
PatternResult parseNotePattern(std::string_view text, std::size_t stepLength);

// "C4" is 60, "A4" is 69; sharps "#" and flats "b"; octaves -1 to 9.
std::optional<int> midiFromNoteName(std::string_view name);

double midiToFrequency(double midiNote);

}  // namespace platform
