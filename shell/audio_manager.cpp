/*
 * Plays effects and music by name, with one channel per entry of the sound table. The constructor
 * copies the table, awake then gives the entries their channels, and playback calls look an entry
 * up by name, doing nothing when it is missing or has no channel. Effects obey the sound switch
 * and music the music switch, both read at the moment of playing.
 */
#include "shell/audio_manager.h"

#include "platform/audio/audio_device.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "shell/game_manager.h"

namespace shell {

using platform::AppRegistry;

namespace {

// The switches live in the game manager; before it exists everything may sound.
bool soundOff() {
    const GameManager* gm = GameManager::Instance();
    return gm != nullptr && gm->SoundOff;
}

bool musicOff() {
    const GameManager* gm = GameManager::Instance();
    return gm != nullptr && gm->MusicOff;
}

}  // namespace

// Entries hold no channel until awake runs, so a play request before then makes no sound.
AudioManager::AudioManager(const std::vector<platform::SoundEntry>& table) : SingleInstance(platform::Tick::None) {
    for (const auto& entry : table) {
        Sound sound;
        sound.name = entry.name;
        sound.clip = entry.clip;
        sound.volume = entry.volume;
        sound.pitch = entry.pitch;
        sound.loop = entry.loop;
        sounds.push_back(std::move(sound));
    }
}

void AudioManager::awake() {
    auto* device = AppRegistry::get().service<platform::AudioDevice>();
    if (device == nullptr) {
        platform::Log::warning("audio: no audio device is published; the game stays silent");
        // The sources stay null on this path, which is why later uses test them first.
        return;
    }
    for (auto& sound : sounds) {
        sound.source = device->createChannel();
        sound.source->setClip(sound.clip);
        sound.source->setVolume(sound.volume);
        sound.source->setPitch(sound.pitch);
        sound.source->setLoop(sound.loop);
    }
}

// Searches in table order, so with duplicate names the first entry wins.
Sound* AudioManager::find(std::string_view name) {
    for (auto& sound : sounds) {
        if (sound.name == name) return &sound;
    }
    return nullptr;
}

// Reuses the search above, which modifies nothing; the result becomes const again on return.
const Sound* AudioManager::find(std::string_view name) const { return const_cast<AudioManager*>(this)->find(name); }

void AudioManager::Play(std::string_view name) {
    if (soundOff()) return;
    if (Sound* sound = find(name); sound != nullptr && sound->source) sound->source->play();
}

void AudioManager::PlayBackgroundMusic(std::string_view asked) {
    // Callers replaying the remembered piece pass currentBackground itself; keep a copy
    // before it is assigned.
    const std::string name(asked);
    // A new piece replaces the one playing, so two pieces of music never sound together.
    if (name != currentBackground) {
        if (Sound* previous = find(currentBackground); previous != nullptr && previous->source) previous->source->stop();
    }
    // Must come after the stop above, which still needs the old name, and before the switch check,
    // whose early return would otherwise skip it.
    currentBackground = name;
    if (musicOff()) return;
    if (Sound* sound = find(name); sound != nullptr && sound->source) sound->source->play();
}

void AudioManager::Stop(std::string_view name) {
    if (Sound* sound = find(name); sound != nullptr && sound->source) sound->source->stop();
}

// Leaves currentBackground untouched, so the music can still be resumed afterwards.
void AudioManager::StopAll() {
    for (auto& sound : sounds) {
        if (sound.source && sound.source->isPlaying()) sound.source->stop();
    }
}

void AudioManager::ResumeBackgroundMusic() {
    // The name matches the remembered one, so nothing is stopped first; the music switch still
    // applies.
    if (!currentBackground.empty()) PlayBackgroundMusic(currentBackground);
}

bool AudioManager::IsPlaying(std::string_view name) const {
    const Sound* sound = find(name);
    return sound != nullptr && sound->source && sound->source->isPlaying();
}

}  // namespace shell
