#pragma once
// The game's sound bank: every effect and piece of music, synthesised from the recipes
// in assets/audio/soundbank.json when the game starts, so the game ships no audio files.

#include "platform/audio/audio_clip.h"
#include "platform/audio/sound_bank_recipe.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One playable entry: the clip and the playback settings the designer gave it.
struct SoundEntry {
    std::string name;
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool isMusic = false;
};

class SoundBank {
public:
    static SoundBank synthesise(const SoundBankRecipe& recipe);

    // Loads the recipe file and synthesises it. A bad file is logged as an error and
    // gives nothing; `error` (if given) receives the message.
    static std::optional<SoundBank> loadFile(const std::filesystem::path& recipeFile, std::string* error = nullptr);

    const std::vector<SoundEntry>& entries() const { return entries_; }
    // The first entry with this exact name, or null.
    const SoundEntry* find(std::string_view name) const;

private:
    std::vector<SoundEntry> entries_;
};

}  // namespace platform
