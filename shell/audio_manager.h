#pragma once
// The one sound player of the game, kept across scenes. Effects and music are played by name
// from the sound table, each entry on its own channel; the game manager's SoundOff and
// MusicOff switches decide what may sound. The music last asked for is remembered even while
// music is off, so switching it on again (or coming back from an advertisement) replays it.

#include "platform/audio/audio_channel.h"
#include "platform/audio/sound_bank.h"
#include "platform/core/single_instance.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

struct Sound {
    std::string name;
    std::shared_ptr<const platform::AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    std::unique_ptr<platform::AudioChannel> source;  // made at creation
};

class AudioManager : public platform::SingleInstance<AudioManager, platform::InstanceScope::App> {
public:
    // The sound table (usually the sound bank's entries). Channels come from the audio
    // device published in the registry.
    explicit AudioManager(const std::vector<platform::SoundEntry>& table);

    std::vector<Sound> sounds;
    std::string currentBackground;

    // Starts an effect from the beginning, unless sound effects are switched off.
    void Play(std::string_view name);
    // Starts a piece of music unless music is switched off; remembers it either way.
    void PlayBackgroundMusic(std::string_view name);
    void Stop(std::string_view name);
    // Stops everything that is playing, effects and music.
    void StopAll();
    // Plays the remembered music again (after an advertisement, or music switched back on).
    void ResumeBackgroundMusic();

    bool IsPlaying(std::string_view name) const;

    void awake() override;

private:
    Sound* find(std::string_view name);
    const Sound* find(std::string_view name) const;
};

}  // namespace shell
