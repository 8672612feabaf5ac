#pragma once
// An audio device that writes down what its channels are told: "start:BtnClick",
// "stop:Forest", in order. Nothing sounds and no clip ever ends by itself, so a test reads
// exactly which sounds were started and stopped, and in which order, by what it did.

#include "platform/audio/audio_device.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace uikittest {

class RecordingAudioDevice : public platform::AudioDevice {
public:
    std::unique_ptr<platform::AudioChannel> createChannel() override { return std::make_unique<Channel>(log_); }
    void update(double) override {}
    std::string_view name() const override { return "recording"; }
    void setPaused(bool paused) override { paused_ = paused; }
    bool paused() const override { return paused_; }
    // Nothing to convert: every clip is ready as it is.
    void prepare(const std::shared_ptr<const platform::AudioClip>&, float) override {}
    bool preparing() override { return false; }
    void finishPreparing() override {}
    bool isPrepared(const platform::AudioClip&, float) const override { return true; }

    const std::vector<std::string>& events() const { return *log_; }
    void clear() { log_->clear(); }
    // How often a sound was started since the last clear().
    int starts(const std::string& sound) const {
        return static_cast<int>(std::count(log_->begin(), log_->end(), "start:" + sound));
    }
    // Appends a marker of the test's own ("action"), to place what it did among the sounds.
    void mark(const std::string& what) { log_->push_back(what); }

private:
    using Log = std::shared_ptr<std::vector<std::string>>;

    class Channel final : public platform::AudioChannel {
    public:
        explicit Channel(Log log) : log_(std::move(log)) {}
        bool isPlaying() const override { return playing_; }

    protected:
        void preparePlayback() override {}
        void startPlayback() override {
            playing_ = true;
            log_->push_back("start:" + clip()->name());
        }
        void stopPlayback() override {
            playing_ = false;
            log_->push_back("stop:" + clip()->name());
        }

    private:
        Log log_;
        bool playing_ = false;
    };

    Log log_ = std::make_shared<std::vector<std::string>>();
    bool paused_ = false;
};

}  // namespace uikittest
