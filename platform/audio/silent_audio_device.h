#pragma once
// An audio device with no output: channels keep an exact play position in clip time that
// update() advances (scaled by pitch), so non-looping clips end as they would on speakers.
// It converts nothing, but it keeps the book a converting device would: which clips were
// prepared, and which clips were played unprepared (where a real device would stall).

#include "platform/audio/audio_device.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

class SilentAudioDevice : public AudioDevice {
public:
    SilentAudioDevice();
    ~SilentAudioDevice() override;

    std::unique_ptr<AudioChannel> createChannel() override;
    void update(double elapsedSeconds) override;
    std::string_view name() const override { return "silent"; }
    // Nothing sounds, so pausing only stops the clock: update() moves no channel on
    // while paused, as a paused mixer would not.
    void setPaused(bool paused) override { paused_ = paused; }
    bool paused() const override { return paused_; }

    void prepare(const std::shared_ptr<const AudioClip>& clip, float pitch) override;
    bool preparing() override { return false; }
    void finishPreparing() override {}
    bool isPrepared(const AudioClip& clip, float pitch) const override;
    // The names of the clips played while unprepared, in the order of their first such play
    // (once per clip and pitch, so the list stays short however long a run goes).
    const std::vector<std::string>& unpreparedPlays() const;

    struct Roster;

private:
    std::shared_ptr<Roster> roster_;
    bool paused_ = false;
};

}  // namespace platform
