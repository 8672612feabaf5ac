#pragma once
// Plays the engine's audio channels through SDL_mixer: each channel owns one mixer
// channel, and each clip is converted once per pitch into the device's own format.

#include "platform/audio/audio_device.h"

#include <memory>
#include <string_view>

namespace platform {

class SdlMixerAudioDevice final : public AudioDevice {
public:
    // Opens the default sound output (or the named SDL audio driver, e.g. "dummy").
    // Without a usable output this logs one warning and returns a silent device instead,
    // so the game runs on machines without sound.
    static std::unique_ptr<AudioDevice> open(std::string_view driver = {});

    ~SdlMixerAudioDevice() override;

    std::unique_ptr<AudioChannel> createChannel() override;
    void update(double) override {}  // SDL_mixer keeps time on its own thread
    std::string_view name() const override { return "sdl-mixer"; }
    // Pauses and resumes every mixer channel (and music, should any play).
    void setPaused(bool paused) override;
    bool paused() const override;

    struct Mixer;

private:
    explicit SdlMixerAudioDevice(std::shared_ptr<Mixer> mixer) : mixer_(std::move(mixer)) {}
    std::shared_ptr<Mixer> mixer_;
};

}  // namespace platform
