#pragma once
// The sound bank's recipes as loaded from its JSON file: instruments (tone templates),
// effects (timed tones and short note sequences) and music (looping multi-track patterns).

#include "platform/audio/note_pattern.h"
#include "platform/audio/tone.h"

#include <string>
#include <vector>

namespace platform {

struct Instrument {
    std::string name;
    ToneSpec tone;             // frequency and gate are set per note
    bool fixedPitch = false;   // drums: "x" plays tone.frequency
    double pitchDropRatio = 1.0;  // a note starts this many times higher and glides down
    double pitchDropTime = 0.0;
};

// Repeats are spaced `delay` apart (seconds for effects, beats for music), each quieter.
struct EchoSettings {
    double delay = 0.0;
    float feedback = 0.0f;
    int taps = 0;
};

struct PlaybackSettings {
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    float peak = 0.8f;  // the clip is scaled so its loudest sample reaches this
};

struct SequenceTrack {
    std::size_t instrument = 0;  // index into SoundBankRecipe::instruments
    NotePattern pattern;
    float gain = 1.0f;
    int transpose = 0;
    float echoSend = 0.0f;
};

struct EffectTone {
    double at = 0.0;
    ToneSpec tone;
    // A tone may repeat (ratchets, hoof beats): each repeat comes `every` seconds after the
    // previous one, the spacing grows by everyGrowth, the pitch moves by pitchStepCents and
    // the gain is multiplied by gainStep.
    int repeat = 1;
    double every = 0.0;
    double everyGrowth = 1.0;
    double pitchStepCents = 0.0;
    float gainStep = 1.0f;
    float echoSend = 0.0f;
};

struct EffectSequence {
    double at = 0.0;
    double tempo = 120.0;
    int stepsPerBeat = 4;
    SequenceTrack track;
};

struct EffectRecipe {
    std::string name;
    double length = 0.0;  // seconds; the clip is exactly this long
    std::vector<EffectTone> tones;
    std::vector<EffectSequence> sequences;
    EchoSettings echo;  // delay in seconds
    PlaybackSettings playback;
};

struct MusicRecipe {
    std::string name;
    double tempo = 120.0;
    int beatsPerBar = 4;
    int stepsPerBeat = 4;
    int bars = 8;
    int transpose = 0;
    double swing = 0.0;  // fraction of a step by which every second step is late
    std::vector<SequenceTrack> tracks;
    EchoSettings echo;  // delay in beats
    PlaybackSettings playback;

    std::size_t totalSteps() const {
        return static_cast<std::size_t>(bars) * static_cast<std::size_t>(beatsPerBar) *
               static_cast<std::size_t>(stepsPerBeat);
    }
    double lengthSeconds() const { return bars * beatsPerBar * 60.0 / tempo; }
};

struct SoundBankRecipe {
    int sampleRate = 22050;
    std::vector<Instrument> instruments;
    std::vector<EffectRecipe> effects;
    std::vector<MusicRecipe> music;
};

}  // namespace platform
