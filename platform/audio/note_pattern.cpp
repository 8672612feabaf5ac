/*
 * Converts written note patterns into timed events and note names into MIDI numbers and
 * frequencies. The parser walks over whitespace-separated tokens, giving each one a slot of equal
 * length, and hands pitched tokens to a chord reader, which in turn resolves every root through
 * the note-name function. Failures travel back as text, and the parser adds the token's position.
 * A pattern is put into the result only once the whole text has been accepted.
 */
#include "platform/audio/note_pattern.h"

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace platform {

namespace {

struct ChordShape {
    // The name is matched exactly against the text after the colon; intervals are semitones above
    // the root.
    std::string_view name;
    std::vector<int> intervals;
};

const std::array<ChordShape, 12>& chordShapes() {
    static const std::array<ChordShape, 12> shapes{{
        {"maj", {0, 4, 7}},
        {"min", {0, 3, 7}},
        {"7", {0, 4, 7, 10}},
        {"maj7", {0, 4, 7, 11}},
        {"min7", {0, 3, 7, 10}},
        {"6", {0, 4, 7, 9}},
        {"sus2", {0, 2, 7}},
        {"sus4", {0, 5, 7}},
        {"dim", {0, 3, 6}},
        {"5", {0, 7}},
        {"add9", {0, 4, 7, 14}},
        {"min9", {0, 3, 7, 10, 14}},
    }};
    return shapes;
}

// Splits the token at each '+' and appends the notes of every part in order, so "C4:min+C5" gives
// 60, 63, 67, 72. On failure it fills error and returns nothing, dropping notes already gathered.
std::optional<std::vector<int>> chordFromToken(std::string_view token, std::string& error) {
    std::vector<int> notes;
    while (!token.empty()) {
        const std::size_t plus = token.find('+');
        // When no '+' is left, plus is npos and substr takes the whole remainder.
        std::string_view part = token.substr(0, plus);
        std::string_view shape;
        if (const std::size_t colon = part.find(':'); colon != std::string_view::npos) {
            shape = part.substr(colon + 1);
            part = part.substr(0, colon);
        }
        const std::optional<int> root = midiFromNoteName(part);
        if (!root) {
            error = "unknown note '" + std::string(part) + "'";
            return std::nullopt;
        }
        if (shape.empty()) {
            notes.push_back(*root);
        } else {
            const ChordShape* found = nullptr;
            for (const ChordShape& candidate : chordShapes()) {
                if (candidate.name == shape) found = &candidate;
            }
            if (!found) {
                error = "unknown chord '" + std::string(shape) + "'";
                return std::nullopt;
            }
            for (int interval : found->intervals) notes.push_back(*root + interval);
        }
        if (plus == std::string_view::npos) break;
        token = token.substr(plus + 1);
    }
    return notes;
}

}  // namespace

// Accepts an upper-case letter, at most one accidental and an octave that uses up the rest of the
// name. "Bb3" gives 11 - 1 + 12 * 4 = 58.
std::optional<int> midiFromNoteName(std::string_view name) {
    if (name.size() < 2) return std::nullopt;
    // The table starts at A, but octaves start at C, so A and B hold the highest values.
    static constexpr std::array<int, 7> kPitchClass{9, 11, 0, 2, 4, 5, 7};  // A..G
    const char letter = name[0];
    if (letter < 'A' || letter > 'G') return std::nullopt;
    int pitch = kPitchClass[static_cast<std::size_t>(letter - 'A')];
    std::size_t index = 1;
    if (name[index] == '#') {
        ++pitch;
        ++index;
    } else if (name[index] == 'b') {
        --pitch;
        ++index;
    }
    int octave = 0;
    const char* first = name.data() + index;
    const char* last = name.data() + name.size();
    auto [end, ec] = std::from_chars(first, last, octave);
    // Requiring end == last rejects trailing characters such as in "C4x", and first == last
    // catches a name that stops after its accidental, such as "C#".
    if (ec != std::errc() || end != last || first == last || octave < -1 || octave > 9) return std::nullopt;
    const int midi = 12 * (octave + 1) + pitch;
    // The octave check alone is not enough: G9 is 127, but G#9 would be 128, and Cb-1 would be -1.
    if (midi < 0 || midi > 127) return std::nullopt;
    return midi;
}

// Equal temperament around note 69 at 440 Hz: 12 notes up doubles the frequency, so 81 gives 880
// Hz. Fractional notes work too.
double midiToFrequency(double midiNote) { return 440.0 * std::exp2((midiNote - 69.0) / 12.0); }

// With stepLength 2, "C4 - . x" gives C4 at step 0 with length 4, x at step 6 with length 2, and a
// stepCount of 8.
PatternResult parseNotePattern(std::string_view text, std::size_t stepLength) {
    PatternResult result;
    if (stepLength == 0) {
        result.error = "step length must be at least 1";
        return result;
    }
    NotePattern pattern;
    std::size_t tokenIndex = 0;
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t start = text.find_first_not_of(" \t\r\n", position);
        if (start == std::string_view::npos) break;
        std::size_t end = text.find_first_of(" \t\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view token = text.substr(start, end - start);
        position = end;
        // Skipped before tokenIndex advances, so bar marks take no time and are not counted in
        // error positions.
        if (token == "|") continue;

        const std::size_t step = tokenIndex * stepLength;
        ++tokenIndex;
        // Updated for rests as well, so trailing rests still lengthen the pattern.
        pattern.stepCount = tokenIndex * stepLength;
        if (token == ".") continue;
        if (token == "-") {
            // A hold must begin exactly where the last event ends. After a rest it does not, so
            // "C4 . -" is an error rather than a longer C4.
            if (pattern.events.empty() || pattern.events.back().step + pattern.events.back().length != step) {
                result.error = "'-' at token " + std::to_string(tokenIndex) + " holds no note";
                return result;
            }
            pattern.events.back().length += stepLength;
            continue;
        }

        PatternEvent event;
        event.step = step;
        event.length = stepLength;
        // Only one suffix is removed, and its velocity covers every note of a chord. A second mark
        // stays in the token and makes the note name fail.
        if (token.back() == '!' || token.back() == '~') {
            event.velocity = token.back() == '!' ? 1.3f : 0.55f;
            token.remove_suffix(1);
        }
        if (token.empty()) {
            result.error = "accent without a note at token " + std::to_string(tokenIndex);
            return result;
        }
        // An "x" leaves midiNotes empty, which is the sign for the instrument's own pitch.
        if (token != "x") {
            std::string error;
            std::optional<std::vector<int>> notes = chordFromToken(token, error);
            if (!notes) {
                result.error = error + " at token " + std::to_string(tokenIndex);
                return result;
            }
            event.midiNotes = std::move(*notes);
        }
        pattern.events.push_back(std::move(event));
    }
    if (pattern.stepCount == 0) {
        result.error = "pattern has no steps";
        return result;
    }
    result.pattern = std::move(pattern);
    return result;
}

}  // namespace platform
