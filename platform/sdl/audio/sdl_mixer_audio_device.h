#pragma once
// Plays the engine's audio channels through SDL_mixer: each channel owns one mixer
// channel, and each clip is converted once per pitch into the device's own format. A clip
// asked to be prepared is converted on a thread of the device's own and becomes playable on
// the main thread (in update(), preparing() or its first play); a clip played unprepared is
// converted then and there. SDL_mixer itself is only called from the main thread.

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
    // SDL_mixer keeps time on its own thread; this only takes in finished conversions.
    void update(double) override;
    std::string_view name() const override { return "sdl-mixer"; }
    // Pauses and resumes every mixer channel (and music, should any play).
    void setPaused(bool paused) override;
    bool paused() const override;

    void prepare(const std::shared_ptr<const AudioClip>& clip, float pitch) override;
    bool preparing() override;
    void finishPreparing() override;
    bool isPrepared(const AudioClip& clip, float pitch) const override;

    struct Mixer;

private:
    explicit SdlMixerAudioDevice(std::shared_ptr<Mixer> mixer) : mixer_(std::move(mixer)) {}
    std::shared_ptr<Mixer> mixer_;
};

}  // namespace platform
