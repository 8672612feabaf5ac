#pragma once
// One playback channel: plays a clip with its own volume, pitch and loop switch.
// Devices make channels; the settings live here and each device reacts through the hooks.

#include "platform/audio/audio_clip.h"

#include <memory>

namespace platform {

class AudioChannel {
public:
    // Pitch is a speed factor (2 plays an octave up in half the time); values outside this
    // range are clamped so a resampled copy never becomes absurdly long or short.
    static constexpr float kMinPitch = 0.25f;
    static constexpr float kMaxPitch = 4.0f;

    virtual ~AudioChannel() = default;
    AudioChannel(const AudioChannel&) = delete;
    AudioChannel& operator=(const AudioChannel&) = delete;

    // Changing the clip stops what the channel was playing.
    void setClip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }

    void setVolume(float volume);  // clamped to [0, 1]
    float volume() const { return volume_; }

    // Takes effect at once on the silent device and from the next play() on a mixer device.
    void setPitch(float pitch);
    float pitch() const { return pitch_; }

    // Takes effect from the next play().
    void setLoop(bool loop) { loop_ = loop; }
    bool loop() const { return loop_; }

    // Asks the device to ready the clip at the current pitch before it is first played (see
    // AudioDevice::prepare). Without a clip, or with an empty one, nothing happens.
    void prepare();
    // Starts the clip from its beginning (restarting it if it was playing).
    // Without a clip, or with an empty one, nothing happens.
    void play();
    void stop();
    virtual bool isPlaying() const = 0;

protected:
    AudioChannel() = default;

    virtual void preparePlayback() = 0;
    virtual void startPlayback() = 0;
    virtual void stopPlayback() = 0;
    virtual void volumeChanged() {}

private:
    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
};

}  // namespace platform
