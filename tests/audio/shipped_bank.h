#pragma once
// The shipped sound bank and its recipe, synthesised once per test run: synthesis of all
// the music is the slow part, and every test only reads the result.

#include "platform/audio/sound_bank.h"
#include "platform/audio/sound_bank_recipe.h"

#include <span>

namespace bowfall_test {

const platform::SoundBankRecipe& shippedRecipe();
const platform::SoundBank& shippedBank();

// The clip of the named entry; fails the current test when it is missing.
std::span<const float> samplesOf(const platform::SoundBank& bank, const std::string& name);

}  // namespace bowfall_test
