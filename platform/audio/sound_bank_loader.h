#pragma once
// Loads and checks the sound bank's recipe file. A bad file yields a message naming the
// file and the field at fault; nothing is thrown to the caller.

#include "platform/audio/sound_bank_recipe.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct RecipeLoadResult {
    std::optional<SoundBankRecipe> recipe;
    std::string error;  // "<file>: <field>: <problem>" when recipe is empty
};

RecipeLoadResult loadSoundBankRecipe(const std::filesystem::path& file);

// `sourceName` is the file name used in error messages.
RecipeLoadResult parseSoundBankRecipe(std::string_view jsonText, std::string_view sourceName);

}  // namespace platform
