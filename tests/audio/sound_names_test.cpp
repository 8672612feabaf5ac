// Every name the game asks the audio manager for has its entry in the shipped sound bank,
// music among the music: a name without one would play nothing, and say nothing.

#include "shipped_bank.h"

#include "shell/sound_names.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

using bowfall_test::shippedBank;

TEST(SoundNames, EveryNameTheCodePlaysHasItsEntryOfItsKind) {
    for (std::string_view name : shell::kEffectNames) {
        const platform::SoundEntry* entry = shippedBank().find(name);
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_FALSE(entry->isMusic) << name;
    }
    for (std::string_view name : shell::kMusicNames) {
        const platform::SoundEntry* entry = shippedBank().find(name);
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_TRUE(entry->isMusic) << name;
    }
}

}  // namespace
