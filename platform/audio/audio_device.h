#pragma once
// The sound output the engine plays through: it makes playback channels and is told how
// much real time has passed each frame. A silent device serves tests and headless runs.

#include "platform/audio/audio_channel.h"

#include <memory>
#include <string_view>

namespace platform {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Channels may outlive the device; they then stay silent and report not playing.
    virtual std::unique_ptr<AudioChannel> createChannel() = 0;

    // Advances playback by elapsed real seconds. A device with its own mixer thread
    // keeps time by itself and ignores this.
    virtual void update(double elapsedSeconds) = 0;

    // A short name for logs: "silent", "sdl-mixer".
    virtual std::string_view name() const = 0;

    // Holds every channel where it is while the app is in the background and lets
    // them go on from there afterwards; sounds started meanwhile wait too.
    virtual void setPaused(bool paused) = 0;
    virtual bool paused() const = 0;

    // Readies a clip for playing at a pitch ahead of its first play, so that play never has
    // to convert it (a device that must, does it in the background). Channels ask for their
    // own clip through AudioChannel::prepare().
    virtual void prepare(const std::shared_ptr<const AudioClip>& clip, float pitch) = 0;
    // True while clips asked for are still being made ready.
    virtual bool preparing() = 0;
    // Waits until every clip asked for is ready.
    virtual void finishPreparing() = 0;
    // Whether a play of this clip at this pitch would find it ready.
    virtual bool isPrepared(const AudioClip& clip, float pitch) const = 0;
};

}  // namespace platform
