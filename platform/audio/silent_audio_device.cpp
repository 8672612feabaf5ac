#include "platform/audio/silent_audio_device.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

class SilentChannel;

}  // namespace

// The channels alive on one device. Shared so that a channel and its device can be
// destroyed in either order.
struct SilentAudioDevice::Roster {
    std::vector<SilentChannel*> channels;
};

namespace {

class SilentChannel final : public AudioChannel {
public:
    explicit SilentChannel(std::weak_ptr<SilentAudioDevice::Roster> roster) : roster_(std::move(roster)) {}
    ~SilentChannel() override {
        if (auto roster = roster_.lock()) std::erase(roster->channels, this);
    }

    bool isPlaying() const override { return playing_; }

    void advance(double seconds) {
        if (!playing_ || !(seconds > 0.0)) return;
        const double length = clip()->lengthSeconds();
        position_ += seconds * pitch();
        if (position_ < length) return;
        if (loop_) {
            position_ = std::fmod(position_, length);
        } else {
            playing_ = false;
            position_ = 0.0;
        }
    }

protected:
    void startPlayback() override {
        // The loop switch is read when playback starts, as on the mixer device.
        loop_ = loop();
        position_ = 0.0;
        playing_ = roster_.lock() != nullptr;
    }
    void stopPlayback() override {
        playing_ = false;
        position_ = 0.0;
    }

private:
    std::weak_ptr<SilentAudioDevice::Roster> roster_;
    double position_ = 0.0;
    bool playing_ = false;
    bool loop_ = false;
};

}  // namespace

SilentAudioDevice::SilentAudioDevice() : roster_(std::make_shared<Roster>()) {}

SilentAudioDevice::~SilentAudioDevice() {
    for (SilentChannel* channel : roster_->channels) channel->stop();
}

std::unique_ptr<AudioChannel> SilentAudioDevice::createChannel() {
    auto channel = std::make_unique<SilentChannel>(roster_);
    roster_->channels.push_back(channel.get());
    return channel;
}

void SilentAudioDevice::update(double elapsedSeconds) {
    if (paused_) return;
    for (SilentChannel* channel : roster_->channels) channel->advance(elapsedSeconds);
}

}  // namespace platform
