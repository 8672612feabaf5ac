// A bad sound bank recipe comes back as one message naming the file and the field; none of
// it escapes the loader as an exception.

#include "platform/audio/sound_bank_loader.h"

#include <gtest/gtest.h>

namespace {

TEST(SoundBankRecipe, ABadRecipeIsAMessageNotACrash) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {R"({"sampleRate": 1e500})", "soundbank.json: not valid JSON (a number out of range)"},
        {R"({"sampleRate": 100, "instruments": {}, "effects": {}, "music": {}})",
         "soundbank.json: sampleRate: must be between 8000 and 48000"},
        {R"({"instruments": {"harp": {"wave": "sine", "gian": 1}}, "effects": {}, "music": {}})",
         "soundbank.json: instruments.harp.gian: unknown field"},
    };
    for (const Case& c : cases) {
        const platform::RecipeLoadResult loaded = platform::parseSoundBankRecipe(c.text, "soundbank.json");
        EXPECT_FALSE(loaded.recipe) << c.text;
        EXPECT_EQ(loaded.error, c.error) << c.text;
    }
}

}  // namespace
