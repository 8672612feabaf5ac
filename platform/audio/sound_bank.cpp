#include "platform/audio/sound_bank.h"

#include "platform/audio/effect_renderer.h"
#include "platform/audio/music_renderer.h"
#include "platform/audio/sound_bank_loader.h"
#include "platform/core/log.h"

namespace platform {

namespace {

SoundEntry makeEntry(const std::string& name, const PlaybackSettings& playback, int sampleRate,
                     std::vector<float> samples, bool isMusic) {
    SoundEntry entry;
    entry.name = name;
    entry.clip = std::make_shared<const AudioClip>(name, sampleRate, 1, std::move(samples));
    entry.volume = playback.volume;
    entry.pitch = playback.pitch;
    entry.loop = playback.loop;
    entry.isMusic = isMusic;
    return entry;
}

}  // namespace

SoundBank SoundBank::synthesise(const SoundBankRecipe& recipe) {
    SoundBank bank;
    NoteRenderer notes(recipe.instruments, recipe.sampleRate);
    bank.entries_.reserve(recipe.effects.size() + recipe.music.size());
    for (const EffectRecipe& effect : recipe.effects) {
        bank.entries_.push_back(
            makeEntry(effect.name, effect.playback, recipe.sampleRate, renderEffect(effect, notes), false));
    }
    for (const MusicRecipe& music : recipe.music) {
        bank.entries_.push_back(
            makeEntry(music.name, music.playback, recipe.sampleRate, renderMusic(music, notes), true));
    }
    return bank;
}

std::optional<SoundBank> SoundBank::loadFile(const std::filesystem::path& recipeFile, std::string* error) {
    RecipeLoadResult loaded = loadSoundBankRecipe(recipeFile);
    if (!loaded.recipe) {
        Log::error("sound bank: " + loaded.error);
        if (error) *error = loaded.error;
        return std::nullopt;
    }
    return synthesise(*loaded.recipe);
}

const SoundEntry* SoundBank::find(std::string_view name) const {
    for (const SoundEntry& entry : entries_) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

}  // namespace platform
