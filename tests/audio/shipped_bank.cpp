/*
 * Loads the recipe and synthesises the bank on first use, keeping each in a function-local static,
 * so asking for the bank pulls in the recipe and later calls share one object.
 */
#include "shipped_bank.h"

#include "platform/audio/sound_bank_loader.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace bowfall_test {

const platform::SoundBankRecipe& shippedRecipe() {
    static const platform::SoundBankRecipe recipe = [] {
        platform::RecipeLoadResult loaded =
            platform::loadSoundBankRecipe(std::string(BOWFALL_SOURCE_DIR) + "/assets/audio/soundbank.json");
        if (!loaded.recipe) throw std::runtime_error("shipped sound bank does not load: " + loaded.error);
        return *loaded.recipe;
    }();
    return recipe;
}

const platform::SoundBank& shippedBank() {
    static const platform::SoundBank bank = platform::SoundBank::synthesise(shippedRecipe());
    return bank;
}

// The span borrows the clip's own storage, so the bank must outlive it. A missing clip yields an
// empty span and a non-fatal failure: the caller runs on.
std::span<const float> samplesOf(const platform::SoundBank& bank, const std::string& name) {
    const platform::SoundEntry* entry = bank.find(name);
    if (!entry || !entry->clip) {
        ADD_FAILURE() << "no clip named " << name;
        return {};
    }
    return entry->clip->samples();
}

}  // namespace bowfall_test
