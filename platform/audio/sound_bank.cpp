/*
 * Turns a recipe into a bank of ready clips, either from a recipe in memory or from a file that is
 * parsed first. Music is rendered into a table of sample buffers by several threads while effects
 * go straight into the entry list. Once the workers are joined, the finished music is moved in
 * behind the effects, so entries keep the recipe's order within each kind.
 */
#include "platform/audio/sound_bank.h"

#include "platform/audio/effect_renderer.h"
#include "platform/audio/music_renderer.h"
#include "platform/audio/sound_bank_loader.h"
#include "platform/core/log.h"

#include <algorithm>
#include <atomic>
#include <thread>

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
    // The music pieces are independent and make up most of the work, so they render on
    // worker threads, each with its own note cache; the result does not depend on the
    // order in which they finish. Effects render meanwhile on this thread.
    std::vector<std::vector<float>> musicSamples(recipe.music.size());
    // Hands out piece numbers. Each increment gives a different index, so no two threads write the
    // same element of musicSamples, which must not be resized while they run.
    std::atomic<std::size_t> nextPiece{0};
    auto renderPieces = [&] {
        NoteRenderer notes(recipe.instruments, recipe.sampleRate);
        for (std::size_t i = nextPiece++; i < recipe.music.size(); i = nextPiece++) {
            musicSamples[i] = renderMusic(recipe.music[i], notes);
        }
    };
    // hardware_concurrency() may return 0 when the count is unknown, hence the lower bound of 1.
    // Three pieces on 16 cores get three workers, and no music gets none.
    const std::size_t workerCount =
        std::min<std::size_t>(recipe.music.size(), std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    std::vector<std::thread> workers;
    workers.reserve(workerCount);
    for (std::size_t i = 0; i < workerCount; ++i) workers.emplace_back(renderPieces);

    SoundBank bank;
    bank.entries_.reserve(recipe.effects.size() + recipe.music.size());
    NoteRenderer notes(recipe.instruments, recipe.sampleRate);
    for (const EffectRecipe& effect : recipe.effects) {
        bank.entries_.push_back(
            makeEntry(effect.name, effect.playback, recipe.sampleRate, renderEffect(effect, notes), false));
    }
    renderPieces();  // this thread helps with whatever pieces are left
    // The buffers may only be read after every worker has ended, since a piece taken by a worker
    // can still be rendering when renderPieces() returns here.
    for (std::thread& worker : workers) worker.join();
    for (std::size_t i = 0; i < recipe.music.size(); ++i) {
        const MusicRecipe& music = recipe.music[i];
        bank.entries_.push_back(
            makeEntry(music.name, music.playback, recipe.sampleRate, std::move(musicSamples[i]), true));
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
    // Effects come first in the list, so an effect hides a piece of music with the same name.
    for (const SoundEntry& entry : entries_) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

}  // namespace platform
