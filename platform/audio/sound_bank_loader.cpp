/*
 * Reads the sound bank's JSON into a SoundBankRecipe and checks it on the way, so that mistakes
 * surface as messages and not as odd sounds. A RecipeParser walks the document from the top,
 * filling one recipe as it goes. Instruments are read first, because tracks in effects and music
 * refer to them by name and are checked against them. A failed check abandons the whole parse, and
 * the caller gets either a complete recipe or an error text.
 */
#include "platform/audio/sound_bank_loader.h"

#include "platform/data/data_reader.h"

#include <unordered_map>

namespace platform {

namespace {

// Bounds layer, tone and track gain separately, so the three can still multiply to more than this.
// A factor of 4 is about 12 dB.
constexpr double kMaxGain = 4.0;
// Bounds the time fields as well as the length of a whole clip: 60 s at 48000 Hz is 2,880,000
// samples.
constexpr double kMaxSeconds = 60.0;

// Holds the state of one parse. The recipe is moved out at the end while the index stays filled,
// so use a new parser for each document.
class RecipeParser {
public:
    SoundBankRecipe parse(const DataField& root) {
        root.allowOnly({"sampleRate", "instruments", "effects", "music"});
        recipe_.sampleRate = root.integerOr("sampleRate", 22050, 8000, 48000);
        // Must be set before any instrument or effect is read, as it is the upper limit for filter
        // cutoffs and scales the one for pitches.
        nyquist_ = recipe_.sampleRate * 0.5;

        for (const auto& [name, field] : root.child("instruments").members()) readInstrument(name, field);
        for (const auto& [name, field] : root.child("effects").members()) readEffect(name, field);
        for (const auto& [name, field] : root.child("music").members()) readMusic(name, field);
        // The explicit move is needed because recipe_ is a member, which a plain return would
        // copy.
        return std::move(recipe_);
    }

private:
    // Pitches may go well above the Nyquist frequency, unlike filter cutoffs: at 22050 Hz the
    // limit is 8 * 11025 = 88200.
    double frequency(const DataField& field) const { return field.number(20.0, nyquist_ * 8.0); }

    // The frequency key wins when both are given. With neither, the lookup of the note key reports
    // the missing field. Reading *midi after the check relies on fail() not returning.
    double pitchOf(const DataField& owner, std::string_view frequencyKey, std::string_view noteKey) const {
        if (owner.has(frequencyKey)) return frequency(owner.child(frequencyKey));
        const DataField note = owner.child(noteKey);
        const std::optional<int> midi = midiFromNoteName(note.string());
        if (!midi) note.fail("unknown note '" + note.string() + "'");
        return midiToFrequency(*midi);
    }

    // The sound-shaping fields that instruments and effect tones share.
    void readToneShape(const DataField& field, ToneSpec& tone) const {
        // With "layers" present, a "wave" or "duty" on the tone itself is not read; each layer
        // brings its own.
        if (field.has("layers")) {
            const DataField layers = field.child("layers");
            layers.expectArray();
            if (layers.json().empty()) layers.fail("needs at least one layer");
            for (std::size_t i = 0; i < layers.json().size(); ++i) {
                const DataField layer = layers.element(i);
                layer.allowOnly({"wave", "ratio", "detuneCents", "gain", "duty"});
                tone.layers.push_back(readLayer(layer, true));
            }
        } else {
            tone.layers.push_back(readLayer(field, false));
        }

        // Keys left out of the envelope keep the values ToneSpec starts with, so a file may change
        // the release alone.
        if (const auto envelope = field.optionalChild("envelope")) {
            envelope->allowOnly({"attack", "decay", "sustain", "release"});
            tone.envelope.attack = envelope->numberOr("attack", tone.envelope.attack, 0.0, kMaxSeconds);
            tone.envelope.decay = envelope->numberOr("decay", tone.envelope.decay, 0.0, kMaxSeconds);
            tone.envelope.sustain = envelope->numberOr("sustain", tone.envelope.sustain, 0.0, 1.0);
            tone.envelope.release = envelope->numberOr("release", tone.envelope.release, 0.0, kMaxSeconds);
        }
        // A single number is a fixed cutoff and is stored as both ends; a pair [from, to] makes
        // the cutoff move. Without the key the spec's own values stay.
        if (const auto lowpass = field.optionalChild("lowpass")) {
            if (lowpass->json().is_array()) {
                if (lowpass->json().size() != 2) lowpass->fail("must be a cutoff or [from, to]");
                tone.lowpassStart = lowpass->element(0).number(20.0, nyquist_);
                tone.lowpassEnd = lowpass->element(1).number(20.0, nyquist_);
            } else {
                tone.lowpassStart = lowpass->number(20.0, nyquist_);
                tone.lowpassEnd = tone.lowpassStart;
            }
        }
        // Zero means no high-pass; renderTone() then skips the filter.
        tone.highpass = field.numberOr("highpass", 0.0, 0.0, nyquist_);
        if (const auto vibrato = field.optionalChild("vibrato")) {
            vibrato->allowOnly({"rate", "cents"});
            tone.vibratoRate = vibrato->child("rate").number(0.0, 40.0);
            tone.vibratoCents = vibrato->child("cents").number(0.0, 1200.0);
        }
        tone.gain = static_cast<float>(field.numberOr("gain", 1.0, 0.0, kMaxGain));
    }

    // A layer entry carries its own ratio, detune and gain; the one-wave shorthand
    // ("wave" on the tone itself) is a single plain layer whose "gain" is the tone's.
    OscillatorLayer readLayer(const DataField& field, bool layerEntry) const {
        OscillatorLayer layer;
        const DataField wave = field.child("wave");
        const std::optional<Waveform> waveform = waveformFromName(wave.string());
        if (!waveform) wave.fail("unknown wave '" + wave.string() + "' (sine, square, saw, triangle, noise)");
        layer.waveform = *waveform;
        layer.duty = static_cast<float>(field.numberOr("duty", 0.5, 0.05, 0.95));
        // For the shorthand, "gain" is read by readToneShape() alone. Reading it here too would
        // apply it twice, turning 0.5 into 0.25.
        if (layerEntry) {
            layer.ratio = field.numberOr("ratio", 1.0, 0.01, 32.0);
            layer.detuneCents = field.numberOr("detuneCents", 0.0, -1200.0, 1200.0);
            layer.gain = static_cast<float>(field.numberOr("gain", 1.0, 0.0, kMaxGain));
        }
        return layer;
    }

    void readInstrument(const std::string& name, const DataField& field) {
        field.allowOnly({"wave", "duty", "layers", "envelope", "lowpass", "highpass", "vibrato", "gain", "frequency",
                         "note", "pitchDrop"});
        Instrument instrument;
        instrument.name = name;
        readToneShape(field, instrument.tone);
        // Having a pitch of its own is what lets an instrument be played with "x" in a pattern;
        // readTrack() checks this flag.
        if (field.has("frequency") || field.has("note")) {
            instrument.fixedPitch = true;
            instrument.tone.frequency = pitchOf(field, "frequency", "note");
        }
        if (const auto drop = field.optionalChild("pitchDrop")) {
            drop->allowOnly({"ratio", "time"});
            instrument.pitchDropRatio = drop->child("ratio").number(0.05, 16.0);
            instrument.pitchDropTime = drop->child("time").number(0.001, kMaxSeconds);
        }
        // Taken before the push_back, so the size is the index the instrument is about to get: 0
        // for the first.
        instrumentIndex_[name] = recipe_.instruments.size();
        recipe_.instruments.push_back(std::move(instrument));
    }

    // Gives an index and not a pointer, so the track stays valid when the recipe is moved out of
    // the parser.
    std::size_t instrumentNamed(const DataField& field) const {
        const std::string name = field.string();
        auto found = instrumentIndex_.find(name);
        if (found == instrumentIndex_.end()) field.fail("unknown instrument '" + name + "'");
        return found->second;
    }

    // Shared by music tracks and effect sequences. The caller has already checked the allowed
    // keys, since a sequence keeps its timing fields in the same object.
    SequenceTrack readTrack(const DataField& field) const {
        SequenceTrack track;
        track.instrument = instrumentNamed(field.child("instrument"));
        track.gain = static_cast<float>(field.numberOr("gain", 1.0, 0.0, kMaxGain));
        track.transpose = field.integerOr("transpose", 0, -48, 48);
        track.echoSend = static_cast<float>(field.numberOr("echoSend", 0.0, 0.0, 1.0));
        const int stepLength = field.integerOr("stepLength", 1, 1, 256);

        const DataField patternField = field.child("pattern");
        std::string text;
        if (patternField.json().is_array()) {
            // A pattern may be split over several strings; the added space keeps the end of one
            // from running into the start of the next.
            for (std::size_t i = 0; i < patternField.json().size(); ++i) text += patternField.element(i).string() + " ";
        } else {
            text = patternField.string();
        }
        PatternResult parsed = parseNotePattern(text, static_cast<std::size_t>(stepLength));
        if (!parsed.pattern) patternField.fail(parsed.error);
        const Instrument& instrument = recipe_.instruments[track.instrument];
        for (const PatternEvent& event : parsed.pattern->events) {
            // An event without notes is an "x" hit, which takes its pitch from the instrument.
            // Checked here because the pattern parser is not told which instrument will play.
            if (event.midiNotes.empty() && !instrument.fixedPitch) {
                patternField.fail("'x' needs an instrument with its own pitch, '" + instrument.name + "' has none");
            }
        }
        track.pattern = std::move(*parsed.pattern);
        return track;
    }

    // Without an "echo" object the settings keep taps at 0. The longest delay comes from the
    // caller because the unit differs: 2 seconds for effects, 4 beats for music.
    EchoSettings readEcho(const DataField& owner, double maxDelay) const {
        EchoSettings echo;
        if (const auto field = owner.optionalChild("echo")) {
            field->allowOnly({"delay", "feedback", "taps"});
            echo.delay = field->child("delay").number(0.001, maxDelay);
            echo.feedback = static_cast<float>(field->child("feedback").number(0.0, 0.95));
            echo.taps = field->integerOr("taps", 3, 1, 16);
        }
        return echo;
    }

    PlaybackSettings readPlayback(const DataField& field, bool loopByDefault) const {
        PlaybackSettings playback;
        playback.volume = static_cast<float>(field.numberOr("volume", 1.0, 0.0, 1.0));
        playback.pitch = static_cast<float>(field.numberOr("pitch", 1.0, 0.25, 4.0));
        // Music loops unless the file says otherwise, and effects only when it asks for it.
        playback.loop = field.booleanOr("loop", loopByDefault);
        playback.peak = static_cast<float>(field.numberOr("peak", 0.8, 0.05, 1.0));
        return playback;
    }

    void readEffect(const std::string& name, const DataField& field) {
        field.allowOnly({"length", "tones", "sequences", "echo", "volume", "pitch", "loop", "peak"});
        EffectRecipe effect;
        effect.name = name;
        // Read before the tones and sequences, because each of them is checked against this
        // length.
        effect.length = field.child("length").number(0.01, kMaxSeconds);
        effect.echo = readEcho(field, 2.0);
        effect.playback = readPlayback(field, false);

        if (const auto tones = field.optionalChild("tones")) {
            tones->expectArray();
            for (std::size_t i = 0; i < tones->json().size(); ++i) {
                effect.tones.push_back(readEffectTone(tones->element(i), effect.length));
            }
        }
        if (const auto sequences = field.optionalChild("sequences")) {
            sequences->expectArray();
            for (std::size_t i = 0; i < sequences->json().size(); ++i) {
                effect.sequences.push_back(readEffectSequence(sequences->element(i), effect.length));
            }
        }
        // Also catches arrays that are present but empty.
        if (effect.tones.empty() && effect.sequences.empty()) field.fail("needs \"tones\" or \"sequences\"");
        recipe_.effects.push_back(std::move(effect));
    }

    EffectTone readEffectTone(const DataField& field, double effectLength) const {
        field.allowOnly({"at", "wave", "duty", "layers", "envelope", "lowpass", "highpass", "vibrato", "gain",
                         "frequency", "note", "duration", "sweepTo", "sweepToNote", "sweepTime", "repeat", "every",
                         "everyGrowth", "pitchStepCents", "gainStep", "echoSend", "seed"});
        EffectTone item;
        item.at = field.numberOr("at", 0.0, 0.0, kMaxSeconds);
        readToneShape(field, item.tone);
        item.tone.frequency = pitchOf(field, "frequency", "note");
        item.tone.gate = field.child("duration").number(0.0, kMaxSeconds);
        if (field.has("sweepTo") || field.has("sweepToNote")) item.tone.sweepTo = pitchOf(field, "sweepTo", "sweepToNote");
        item.tone.sweepTime = field.numberOr("sweepTime", 0.0, 0.0, kMaxSeconds);
        item.tone.seed = static_cast<std::uint32_t>(field.integerOr("seed", 1, 1, 1 << 30));
        item.repeat = field.integerOr("repeat", 1, 1, 256);
        item.every = field.numberOr("every", 0.0, 0.0, kMaxSeconds);
        item.everyGrowth = field.numberOr("everyGrowth", 1.0, 0.1, 10.0);
        item.pitchStepCents = field.numberOr("pitchStepCents", 0.0, -2400.0, 2400.0);
        item.gainStep = static_cast<float>(field.numberOr("gainStep", 1.0, 0.0, 2.0));
        item.echoSend = static_cast<float>(field.numberOr("echoSend", 0.0, 0.0, 1.0));
        // Without spacing, all repeats would start at the same moment and pile up.
        if (item.repeat > 1 && !(item.every > 0.0)) field.fail("\"repeat\" needs \"every\" above 0");

        // Finds the start of the last repeat by the rule in EffectTone. With at 0, repeat 4, every
        // 0.1 and everyGrowth 2 the starts are 0, 0.1, 0.3 and 0.7; a duration of 0.2 and a
        // release of 0.1 then end the tone at 1.0 s.
        double lastStart = item.at;
        double spacing = item.every;
        for (int i = 1; i < item.repeat; ++i) {
            lastStart += spacing;
            spacing *= item.everyGrowth;
        }
        const double end = lastStart + item.tone.gate + item.tone.envelope.release;
        // The small allowance absorbs rounding: 0.1 + 0.2 comes out slightly above 0.3 and must
        // still fit a length of 0.3.
        if (end > effectLength + 1e-9) {
            field.fail("ends at " + std::to_string(end) + " s, after the effect's length " +
                       std::to_string(effectLength) + " s");
        }
        return item;
    }

    EffectSequence readEffectSequence(const DataField& field, double effectLength) const {
        field.allowOnly({"at", "tempo", "stepsPerBeat", "instrument", "pattern", "stepLength", "gain", "transpose",
                         "echoSend"});
        EffectSequence sequence;
        sequence.at = field.numberOr("at", 0.0, 0.0, kMaxSeconds);
        sequence.tempo = field.child("tempo").number(20.0, 400.0);
        sequence.stepsPerBeat = field.integerOr("stepsPerBeat", 4, 1, 16);
        sequence.track = readTrack(field);
        // Tempo counts beats per minute, so 120 with 4 steps per beat gives 60 / 120 / 4 = 0.125 s
        // a step.
        const double stepSeconds = 60.0 / sequence.tempo / sequence.stepsPerBeat;
        const double release = recipe_.instruments[sequence.track.instrument].tone.envelope.release;
        double end = sequence.at;
        // Looks at every event, because a long early note can end after a later short one. At
        // 0.125 s a step, an event at step 6 of length 2 ends 1.0 s after the sequence starts,
        // plus the release. An empty pattern ends where it starts.
        for (const PatternEvent& event : sequence.track.pattern.events) {
            end = std::max(end, sequence.at + static_cast<double>(event.step + event.length) * stepSeconds + release);
        }
        if (end > effectLength + 1e-9) {
            field.fail("ends at " + std::to_string(end) + " s, after the effect's length " +
                       std::to_string(effectLength) + " s");
        }
        return sequence;
    }

    void readMusic(const std::string& name, const DataField& field) {
        field.allowOnly({"tempo", "beatsPerBar", "stepsPerBeat", "bars", "transpose", "swing", "tracks", "echo",
                         "volume", "pitch", "loop", "peak"});
        MusicRecipe music;
        music.name = name;
        music.tempo = field.child("tempo").number(30.0, 300.0);
        music.beatsPerBar = field.integerOr("beatsPerBar", 4, 1, 16);
        music.stepsPerBeat = field.integerOr("stepsPerBeat", 4, 1, 16);
        (void)field.child("bars");  // required
        music.bars = field.integerOr("bars", 8, 1, 256);
        music.transpose = field.integerOr("transpose", 0, -24, 24);
        music.swing = field.numberOr("swing", 0.0, 0.0, 0.5);
        music.echo = readEcho(field, 4.0);
        music.playback = readPlayback(field, true);
        // At tempo 120 a bar of 4 beats lasts 2 s, so 30 bars are just allowed and 31 are not.
        if (music.lengthSeconds() > kMaxSeconds) field.fail("lasts longer than 60 s");

        const DataField tracks = field.child("tracks");
        tracks.expectArray();
        if (tracks.json().empty()) tracks.fail("needs at least one track");
        for (std::size_t i = 0; i < tracks.json().size(); ++i) {
            const DataField trackField = tracks.element(i);
            trackField.allowOnly({"instrument", "pattern", "stepLength", "gain", "transpose", "echoSend"});
            SequenceTrack track = readTrack(trackField);
            // A pattern repeats to fill the piece; it must fit a whole number of times or
            // the loop would restart in the middle of a phrase.
            if (music.totalSteps() % track.pattern.stepCount != 0) {
                // 8 bars of 4 beats at 4 steps make 128 steps: a pattern of 32 fits four times,
                // while one of 48 leaves 32 over and is refused.
                trackField.child("pattern").fail("covers " + std::to_string(track.pattern.stepCount) +
                                                 " steps, which does not divide the piece's " +
                                                 std::to_string(music.totalSteps()) + " steps");
            }
            music.tracks.push_back(std::move(track));
        }
        recipe_.music.push_back(std::move(music));
    }

    SoundBankRecipe recipe_;
    double nyquist_ = 11025.0;
    // Maps a name to its place in recipe_.instruments; filled by readInstrument() and read by
    // instrumentNamed().
    std::unordered_map<std::string, std::size_t> instrumentIndex_;
};

}  // namespace

RecipeLoadResult parseSoundBankRecipe(std::string_view jsonText, std::string_view sourceName) {
    RecipeLoadResult result;
    result.error =
        readDataText(jsonText, sourceName, [&](const DataField& root) { result.recipe = RecipeParser().parse(root); });
    // Keeps the result to one outcome: with an error set there is no recipe.
    if (!result.error.empty()) result.recipe.reset();
    return result;
}

RecipeLoadResult loadSoundBankRecipe(const std::filesystem::path& file) {
    RecipeLoadResult result;
    std::string text;
    // A file that can't be read returns early with its message in result.error and no recipe.
    if (!readDataFileText(file, text, result.error)) return result;
    return parseSoundBankRecipe(text, file.string());
}

}  // namespace platform
