// The shipped sound bank: every clip the game plays exists, sounds, has the length its
// recipe asks for, and loops (music) or ends (effects) without a click.

#include "shipped_bank.h"

#include "platform/audio/envelope.h"
#include "platform/audio/mixing.h"
#include "platform/audio/music_renderer.h"
#include "platform/audio/note_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using bowfall_test::samplesOf;
using bowfall_test::shippedBank;
using bowfall_test::shippedRecipe;

// Quieter than this over a whole clip is as good as silent on a phone speaker.
constexpr float kAudibleRms = 0.02f;
// Longest effect that still reads as a cue rather than a piece of music.
constexpr double kLongestEffectSeconds = 4.0;

double normalisedCorrelation(std::span<const float> a, std::span<const float> b) {
    const std::size_t n = std::min(a.size(), b.size());
    double ab = 0.0, aa = 0.0, bb = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        ab += static_cast<double>(a[i]) * b[i];
        aa += static_cast<double>(a[i]) * a[i];
        bb += static_cast<double>(b[i]) * b[i];
    }
    return aa > 0.0 && bb > 0.0 ? ab / std::sqrt(aa * bb) : 0.0;
}

// The value below which `fraction` of the sample-to-sample changes lie.
float stepPercentile(std::span<const float> samples, int order, double fraction) {
    std::vector<float> steps;
    steps.reserve(samples.size());
    for (std::size_t i = static_cast<std::size_t>(order); i < samples.size(); ++i) {
        const float first = samples[i] - samples[i - 1];
        if (order == 1) {
            steps.push_back(std::abs(first));
        } else {
            steps.push_back(std::abs(first - (samples[i - 1] - samples[i - 2])));
        }
    }
    const auto nth = steps.begin() + static_cast<std::ptrdiff_t>(fraction * static_cast<double>(steps.size() - 1));
    std::nth_element(steps.begin(), nth, steps.end());
    return *nth;
}

TEST(SoundBank, HoldsEveryNameTheGamePlays) {
    struct Case {
        const char* name;
        bool isMusic;
    };
    const Case cases[] = {
        {"BtnClick", false}, {"Attack", false}, {"Hurt", false},          {"Winning", false},
        {"Lose", false},     {"Spin", false},   {"Horse", false},         {"AcceptedSkill", false},
        {"BackgroundMenu", true},               {"BackgroundForest1", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const platform::SoundEntry* entry = shippedBank().find(c.name);
        ASSERT_NE(entry, nullptr);
        ASSERT_NE(entry->clip, nullptr);
        EXPECT_EQ(entry->clip->name(), c.name);
        EXPECT_EQ(entry->isMusic, c.isMusic);
        EXPECT_EQ(entry->loop, c.isMusic) << "music repeats, effects play once";
        EXPECT_GT(entry->volume, 0.0f);
        EXPECT_GT(entry->pitch, 0.0f);
    }
    EXPECT_EQ(shippedBank().find("NoSuchSound"), nullptr);
    EXPECT_EQ(shippedBank().entries().size(), shippedRecipe().effects.size() + shippedRecipe().music.size());
}

TEST(SoundBank, EveryClipIsAudibleAndWithinRange) {
    for (const platform::SoundEntry& entry : shippedBank().entries()) {
        SCOPED_TRACE(entry.name);
        const std::vector<float>& samples = entry.clip->samples();
        ASSERT_FALSE(samples.empty());
        EXPECT_EQ(entry.clip->channelCount(), 1);
        EXPECT_EQ(entry.clip->sampleRate(), shippedRecipe().sampleRate);
        EXPECT_TRUE(std::all_of(samples.begin(), samples.end(), [](float s) { return std::isfinite(s); }));
        EXPECT_GT(platform::rmsLevel(samples), kAudibleRms);
        EXPECT_LE(platform::peakLevel(samples), 1.0f);
    }
}

TEST(SoundBank, ClipsReachTheirDesignedPeak) {
    auto check = [](const std::string& name, float peak) {
        SCOPED_TRACE(name);
        EXPECT_NEAR(platform::peakLevel(samplesOf(shippedBank(), name)), peak, 1e-4f);
    };
    for (const platform::EffectRecipe& effect : shippedRecipe().effects) check(effect.name, effect.playback.peak);
    for (const platform::MusicRecipe& music : shippedRecipe().music) check(music.name, music.playback.peak);
}

TEST(SoundBank, EffectsAreShortExactlyTheirLengthAndEndInSilence) {
    const int rate = shippedRecipe().sampleRate;
    for (const platform::EffectRecipe& effect : shippedRecipe().effects) {
        SCOPED_TRACE(effect.name);
        std::span<const float> samples = samplesOf(shippedBank(), effect.name);
        ASSERT_FALSE(samples.empty());
        EXPECT_EQ(samples.size(), platform::secondsToSamples(effect.length, rate));
        EXPECT_LE(effect.length, kLongestEffectSeconds);
        // A cut-off tail would click when the effect stops.
        EXPECT_LT(std::abs(samples.back()), 1e-3f);
    }
}

TEST(SoundBank, MusicPiecesHoldExactlyTheirBarsAtTheirTempo) {
    const int rate = shippedRecipe().sampleRate;
    for (const platform::MusicRecipe& music : shippedRecipe().music) {
        SCOPED_TRACE(music.name);
        const platform::SoundEntry* entry = shippedBank().find(music.name);
        ASSERT_NE(entry, nullptr);
        const double seconds = music.bars * music.beatsPerBar * 60.0 / music.tempo;
        EXPECT_EQ(entry->clip->frameCount(), static_cast<std::size_t>(std::llround(seconds * rate)));
        EXPECT_NEAR(entry->clip->lengthSeconds(), seconds, 1.0 / rate);
        EXPECT_TRUE(entry->loop);
        EXPECT_GT(seconds, kLongestEffectSeconds);
    }
}

// Where the loop jumps from its last sample back to its first, the wave must move no
// more than it does anywhere else: neither in value (a click) nor in slope (a tick).
TEST(SoundBank, MusicLoopsWithoutAClickAtTheSeam) {
    for (const platform::MusicRecipe& music : shippedRecipe().music) {
        SCOPED_TRACE(music.name);
        std::span<const float> s = samplesOf(shippedBank(), music.name);
        ASSERT_GT(s.size(), 4u);
        const std::size_t n = s.size();
        const float jump = std::abs(s[0] - s[n - 1]);
        const float slopeChange = std::abs((s[0] - s[n - 1]) - (s[n - 1] - s[n - 2]));
        EXPECT_LE(jump, stepPercentile(s, 1, 0.999)) << "value jump at the seam";
        EXPECT_LE(slopeChange, stepPercentile(s, 2, 0.999)) << "slope break at the seam";
    }
}

// The seam test above is only worth something if it sees a real click: the same music
// cut off somewhere in the middle must fail it.
TEST(SoundBank, SeamCheckCatchesACutLoop) {
    std::span<const float> s = samplesOf(shippedBank(), "BackgroundMenu");
    ASSERT_GT(s.size(), 1000u);
    int clicks = 0, cuts = 0;
    for (double at : {0.13, 0.29, 0.41, 0.58, 0.77}) {
        const auto cut = static_cast<std::size_t>(at * static_cast<double>(s.size()));
        std::span<const float> head = s.first(cut);
        if (std::abs(head.back()) < 0.05f) continue;  // a cut near a zero crossing is genuinely quiet
        ++cuts;
        if (std::abs(head[0] - head.back()) > stepPercentile(head, 1, 0.999)) ++clicks;
    }
    EXPECT_GT(cuts, 0);
    EXPECT_EQ(clicks, cuts);
}

TEST(SoundBank, EffectsAreDistinctFromEachOther) {
    const auto& effects = shippedRecipe().effects;
    for (std::size_t i = 0; i < effects.size(); ++i) {
        for (std::size_t j = i + 1; j < effects.size(); ++j) {
            SCOPED_TRACE(effects[i].name + " vs " + effects[j].name);
            std::span<const float> a = samplesOf(shippedBank(), effects[i].name);
            std::span<const float> b = samplesOf(shippedBank(), effects[j].name);
            EXPECT_LT(std::abs(normalisedCorrelation(a, b)), 0.5);
        }
    }
}

TEST(SoundBank, MusicPiecesAreDistinctFromEachOther) {
    const auto& music = shippedRecipe().music;
    for (std::size_t i = 0; i < music.size(); ++i) {
        for (std::size_t j = i + 1; j < music.size(); ++j) {
            SCOPED_TRACE(music[i].name + " vs " + music[j].name);
            EXPECT_LT(std::abs(normalisedCorrelation(samplesOf(shippedBank(), music[i].name),
                                                     samplesOf(shippedBank(), music[j].name))),
                      0.5);
        }
    }
}

// The pieces render on worker threads with their own note caches; the result must be the
// same as rendering a piece alone.
TEST(SoundBank, MusicDoesNotDependOnWhichThreadRenderedIt) {
    const platform::MusicRecipe& shortest = *std::min_element(
        shippedRecipe().music.begin(), shippedRecipe().music.end(),
        [](const auto& a, const auto& b) { return a.lengthSeconds() < b.lengthSeconds(); });
    platform::NoteRenderer notes(shippedRecipe().instruments, shippedRecipe().sampleRate);
    const std::vector<float> alone = platform::renderMusic(shortest, notes);
    std::span<const float> inBank = samplesOf(shippedBank(), shortest.name);
    ASSERT_EQ(alone.size(), inBank.size());
    EXPECT_TRUE(std::equal(alone.begin(), alone.end(), inBank.begin()));
}

TEST(SoundBank, EffectsAreTheSameOnEverySynthesis) {
    platform::SoundBankRecipe effectsOnly = shippedRecipe();
    effectsOnly.music.clear();
    const platform::SoundBank again = platform::SoundBank::synthesise(effectsOnly);
    for (const platform::EffectRecipe& effect : shippedRecipe().effects) {
        SCOPED_TRACE(effect.name);
        std::span<const float> first = samplesOf(shippedBank(), effect.name);
        std::span<const float> second = samplesOf(again, effect.name);
        ASSERT_EQ(first.size(), second.size());
        EXPECT_TRUE(std::equal(first.begin(), first.end(), second.begin()));
    }
}

}  // namespace
