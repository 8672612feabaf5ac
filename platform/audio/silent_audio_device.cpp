/*
 * Plays clips without sound by keeping a clock and a record of what was prepared. The device and
 * its channels share one Roster: the device owns it, and each channel holds a weak reference
 * through which it notes prepared clips and reports its plays. update() walks the roster's raw
 * pointers to move the channels on, so a channel must take itself off that list when it is
 * destroyed.
 */
#include "platform/audio/silent_audio_device.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

namespace platform {

namespace {

class SilentChannel;

}  // namespace

// The channels alive on one device. Shared so that a channel and its device can be
// destroyed in either order.
struct SilentAudioDevice::Roster {
    std::vector<SilentChannel*> channels;
    // A clip is ready for one pitch; the pitch is kept in thousandths, as a mixer would key it.
    std::set<std::pair<const AudioClip*, long>> prepared;
    std::vector<std::shared_ptr<const AudioClip>> keptAlive;  // so a key's pointer stays unique
    std::vector<std::string> unpreparedPlays;
    std::set<std::pair<const AudioClip*, long>> playedUnprepared;  // told once each

    // Rounding makes nearly equal pitches share one key: if the limits allow them, 1.0 and 1.0004
    // both give 1000, while 1.0006 gives 1001.
    static long pitchKey(float pitch) {
        return std::lround(std::clamp(pitch, AudioChannel::kMinPitch, AudioChannel::kMaxPitch) * 1000.0f);
    }
    bool isPrepared(const AudioClip& clip, float pitch) const {
        return prepared.contains({&clip, pitchKey(pitch)});
    }
    void markPrepared(const std::shared_ptr<const AudioClip>& clip, float pitch) {
        if (prepared.insert({clip.get(), pitchKey(pitch)}).second) keptAlive.push_back(clip);
    }
    void played(const std::shared_ptr<const AudioClip>& clip, float pitch) {
        // The insert doubles as the test for a first unprepared play, so a second play of the same
        // clip and pitch stops here and adds no name.
        if (isPrepared(*clip, pitch) || !playedUnprepared.insert({clip.get(), pitchKey(pitch)}).second) return;
        keptAlive.push_back(clip);
        unpreparedPlays.push_back(clip->name());
    }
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
        // Written as !(seconds > 0.0) so that NaN is turned away too, which seconds <= 0.0 would
        // let through.
        if (!playing_ || !(seconds > 0.0)) return;
        const double length = clip()->lengthSeconds();
        position_ += seconds * pitch();
        if (position_ < length) return;
        if (loop_) {
            // One long update may pass the end several times, so the remainder is taken rather
            // than one length subtracted: position 3.7 in a 1.5 s loop becomes 0.7.
            position_ = std::fmod(position_, length);
        } else {
            playing_ = false;
            position_ = 0.0;
        }
    }

protected:
    void preparePlayback() override {
        if (auto roster = roster_.lock()) roster->markPrepared(clip(), pitch());
    }
    void startPlayback() override {
        // The loop switch is read when playback starts, as on the mixer device.
        loop_ = loop();
        position_ = 0.0;
        auto roster = roster_.lock();
        // With the device gone nothing would move the position on, so the channel stays stopped
        // instead of playing without end.
        playing_ = roster != nullptr;
        if (roster) roster->played(clip(), pitch());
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
    // The caller owns the channel; the roster only borrows its address.
    roster_->channels.push_back(channel.get());
    return channel;
}

void SilentAudioDevice::prepare(const std::shared_ptr<const AudioClip>& clip, float pitch) {
    if (clip && clip->frameCount() > 0) roster_->markPrepared(clip, pitch);
}

bool SilentAudioDevice::isPrepared(const AudioClip& clip, float pitch) const { return roster_->isPrepared(clip, pitch); }

const std::vector<std::string>& SilentAudioDevice::unpreparedPlays() const { return roster_->unpreparedPlays; }

void SilentAudioDevice::update(double elapsedSeconds) {
    if (paused_) return;
    for (SilentChannel* channel : roster_->channels) channel->advance(elapsedSeconds);
}

}  // namespace platform
