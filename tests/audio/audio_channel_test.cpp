// Playback channels on the silent device (exact clip time) and, where the machine has an
// SDL audio driver, on the SDL_mixer device through its dummy output.

#include "platform/audio/silent_audio_device.h"
#include "platform/sdl/audio/sdl_mixer_audio_device.h"

#include <SDL_mixer.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

// Sets a clip, loop, volume and pitch on playback channels, starts them and asks whether they
// still play. On the silent device time moves by calls to update, so an end can be bracketed to a
// hundredth of a second; the mixer device runs in real time, so its tests look at once. Device and
// channels may go in either order, and a channel left without its device stays silent. The last
// tests follow preparation, which readies a clip for one pitch before it is played. At this sample
// rate one frame lasts a millisecond.
constexpr int kRate = 1000;

// A clip of exactly `seconds`, so the play position is easy to reason about.
std::shared_ptr<const platform::AudioClip> clipOf(double seconds, const char* name = "tone") {
    // Rounded, not cut, so that a length such as 0.3 s gives 300 frames even if the product falls
    // a hair short.
    const auto frames = static_cast<std::size_t>(std::llround(seconds * kRate));
    std::vector<float> samples(frames);
    for (std::size_t i = 0; i < frames; ++i) samples[i] = 0.5f * std::sin(static_cast<float>(i) * 0.3f);
    return std::make_shared<const platform::AudioClip>(name, kRate, 1, std::move(samples));
}

class SilentChannelTest : public testing::Test {
protected:
    // Declared before the channel because members are built in this order and destroyed in
    // reverse: the channel is made from the device and goes before it.
    platform::SilentAudioDevice device_;
    std::unique_ptr<platform::AudioChannel> channel_ = device_.createChannel();
};

TEST_F(SilentChannelTest, VolumeAndPitchAreClampedToUsableValues) {
    struct Case {
        float requested;
        float volume;
        float pitch;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Volume ends up from 0 to 1 and pitch from kMinPitch to kMaxPitch, so 7 gives volume 1 and
    // the highest pitch. Infinity is not clamped to the top: like NaN, it gives volume 0 and pitch
    // 1.
    const Case cases[] = {
        {0.5f, 0.5f, 0.5f}, {1.0f, 1.0f, 1.0f}, {0.0f, 0.0f, platform::AudioChannel::kMinPitch},
        {-2.0f, 0.0f, platform::AudioChannel::kMinPitch}, {7.0f, 1.0f, platform::AudioChannel::kMaxPitch},
        {nan, 0.0f, 1.0f}, {inf, 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.requested);
        channel_->setVolume(c.requested);
        channel_->setPitch(c.requested);
        EXPECT_EQ(channel_->volume(), c.volume);
        EXPECT_EQ(channel_->pitch(), c.pitch);
    }
}

TEST_F(SilentChannelTest, NothingPlaysWithoutAClipOrWithAnEmptyOne) {
    channel_->play();
    EXPECT_FALSE(channel_->isPlaying());
    // A clip with no frames is a valid object, so it has to be refused apart from the missing clip
    // above.
    channel_->setClip(std::make_shared<const platform::AudioClip>("empty", kRate, 1, std::vector<float>{}));
    channel_->play();
    EXPECT_FALSE(channel_->isPlaying());
}

TEST_F(SilentChannelTest, OneShotEndsAfterItsLengthScaledByPitch) {
    struct Case {
        float pitch;
        double playsFor;  // seconds of a 1 s clip
    };
    const Case cases[] = {{1.0f, 1.0}, {2.0f, 0.5}, {0.5f, 2.0}};
    channel_->setClip(clipOf(1.0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pitch);
        channel_->setPitch(c.pitch);
        channel_->play();
        ASSERT_TRUE(channel_->isPlaying());
        // Stops 0.01 s short of the end, and the next update goes 0.01 s past it. At pitch 2 the
        // clip lasts 0.5 s: it still plays at 0.49 and is over at 0.51.
        device_.update(c.playsFor - 0.01);
        EXPECT_TRUE(channel_->isPlaying());
        device_.update(0.02);
        EXPECT_FALSE(channel_->isPlaying());
    }
}

TEST_F(SilentChannelTest, PitchChangeTakesEffectWhilePlaying) {
    channel_->setClip(clipOf(1.0));
    channel_->play();
    device_.update(0.5);
    channel_->setPitch(2.0f);
    // Half the clip is left, which takes 0.25 s at pitch 2. After 0.24 s the position is 0.98 s,
    // and 0.02 s more carries it past the end.
    device_.update(0.24);
    EXPECT_TRUE(channel_->isPlaying());
    device_.update(0.02);
    EXPECT_FALSE(channel_->isPlaying());
}

TEST_F(SilentChannelTest, LoopingClipKeepsPlayingAndLoopSwitchCountsFromTheNextPlay) {
    channel_->setClip(clipOf(1.0));
    channel_->setLoop(true);
    channel_->play();
    for (int i = 0; i < 10; ++i) device_.update(0.37);
    EXPECT_TRUE(channel_->isPlaying());

    channel_->setLoop(false);
    device_.update(5.0);
    EXPECT_TRUE(channel_->isPlaying()) << "the running playback keeps the loop it started with";

    channel_->play();
    device_.update(1.01);
    EXPECT_FALSE(channel_->isPlaying());
}

TEST_F(SilentChannelTest, PlayRestartsFromTheBeginning) {
    channel_->setClip(clipOf(1.0));
    channel_->play();
    device_.update(0.8);
    channel_->play();
    // Carried on, the position would be 1.6 s, past the end; restarted it is 0.8 s, and the next
    // 0.21 s take it to 1.01 s.
    device_.update(0.8);
    EXPECT_TRUE(channel_->isPlaying()) << "a restart must not carry on from 0.8 s";
    device_.update(0.21);
    EXPECT_FALSE(channel_->isPlaying());
}

TEST_F(SilentChannelTest, StopAndClipChangeEndPlayback) {
    channel_->setClip(clipOf(1.0));
    channel_->play();
    channel_->stop();
    EXPECT_FALSE(channel_->isPlaying());
    channel_->stop();  // stopping a stopped channel is harmless
    EXPECT_FALSE(channel_->isPlaying());

    channel_->play();
    channel_->setClip(clipOf(2.0, "other"));
    EXPECT_FALSE(channel_->isPlaying());
    EXPECT_EQ(channel_->clip()->name(), "other");
    channel_->play();
    device_.update(1.5);
    EXPECT_TRUE(channel_->isPlaying()) << "the new clip plays with its own length";
}

TEST_F(SilentChannelTest, ChannelsPlayIndependently) {
    auto other = device_.createChannel();
    channel_->setClip(clipOf(1.0));
    other->setClip(clipOf(3.0));
    channel_->play();
    other->play();
    // One update moves both channels of the device: 1.5 s outlasts the first clip and is half of
    // the second.
    device_.update(1.5);
    EXPECT_FALSE(channel_->isPlaying());
    EXPECT_TRUE(other->isPlaying());
    other->stop();
    channel_->play();
    EXPECT_TRUE(channel_->isPlaying());
    EXPECT_FALSE(other->isPlaying());
}

TEST(SilentDevice, ChannelsOutlivingTheDeviceFallSilent) {
    std::unique_ptr<platform::AudioChannel> channel;
    {
        // The inner block destroys the device while the channel lives on. The clip loops, so the
        // silence afterwards cannot come from its running out.
        platform::SilentAudioDevice device;
        channel = device.createChannel();
        channel->setClip(clipOf(1.0));
        channel->setLoop(true);
        channel->play();
        EXPECT_TRUE(channel->isPlaying());
    }
    EXPECT_FALSE(channel->isPlaying());
    channel->play();
    EXPECT_FALSE(channel->isPlaying());
}

TEST(SilentDevice, DeviceOutlivingAChannelKeepsUpdatingTheOthers) {
    platform::SilentAudioDevice device;
    auto kept = device.createChannel();
    kept->setClip(clipOf(1.0));
    kept->play();
    // The temporary channel is destroyed at the end of this statement, so the update that follows
    // must no longer reach it.
    device.createChannel()->play();  // made and dropped at once
    device.update(0.5);
    EXPECT_TRUE(kept->isPlaying());
    EXPECT_EQ(device.name(), "silent");
}

// The mixer keeps time on its own thread, so only what holds at once is checked here.
TEST(SdlMixerDevice, PlaysAndStopsThroughTheDummyOutput) {
    std::unique_ptr<platform::AudioDevice> device = platform::SdlMixerAudioDevice::open("dummy");
    ASSERT_NE(device, nullptr);
    // Opening is expected to give a device even where no audio driver is found; the name tells
    // whether it is the mixer.
    if (device->name() != "sdl-mixer") GTEST_SKIP() << "no SDL audio driver on this machine";

    auto music = device->createChannel();
    auto effect = device->createChannel();
    music->setClip(clipOf(30.0, "long"));
    music->setLoop(true);
    music->setVolume(0.5f);
    music->play();
    effect->setClip(clipOf(30.0, "other"));
    effect->setPitch(1.5f);
    effect->play();
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(effect->isPlaying());

    effect->stop();
    EXPECT_FALSE(effect->isPlaying());
    EXPECT_TRUE(music->isPlaying());

    device.reset();
    EXPECT_FALSE(music->isPlaying()) << "a channel that outlives its device is silent";
    music->play();
    EXPECT_FALSE(music->isPlaying());
}

TEST(SilentDevice, PausedTheClockStandsStillForEveryChannel) {
    platform::SilentAudioDevice device;
    auto shot = device.createChannel();
    auto loop = device.createChannel();
    shot->setClip(clipOf(1.0));
    loop->setClip(clipOf(0.3));
    loop->setLoop(true);
    shot->play();
    loop->play();
    device.update(0.6);
    device.setPaused(true);
    device.setPaused(true);  // twice is once
    EXPECT_TRUE(device.paused());
    // The shot had 0.4 s left when the clock stopped, and these 30 s take nothing from it. After
    // resuming, 0.39 s bring it to 0.99 s and 0.02 s more to 1.01 s.
    device.update(30.0);  // a long time in the background
    EXPECT_TRUE(shot->isPlaying()) << "a paused one-shot does not run out";
    EXPECT_TRUE(loop->isPlaying());
    device.setPaused(false);
    EXPECT_FALSE(device.paused());
    device.update(0.39);
    EXPECT_TRUE(shot->isPlaying()) << "it goes on from where it was: 0.01 s left";
    device.update(0.02);
    EXPECT_FALSE(shot->isPlaying());
    EXPECT_TRUE(loop->isPlaying());
}

TEST(SdlMixerDevice, PausingHoldsEveryChannelAndResumingLetsThemGo) {
    std::unique_ptr<platform::AudioDevice> device = platform::SdlMixerAudioDevice::open("dummy");
    ASSERT_NE(device, nullptr);
    if (device->name() != "sdl-mixer") GTEST_SKIP() << "no SDL audio driver on this machine";

    auto music = device->createChannel();
    auto effect = device->createChannel();
    music->setClip(clipOf(30.0, "long"));
    music->setLoop(true);
    music->play();
    // With -1, Mix_Paused counts the paused channels of the whole mixer, so the test sees past the
    // device's own flag.
    EXPECT_EQ(Mix_Paused(-1), 0);

    device->setPaused(true);
    EXPECT_TRUE(device->paused());
    EXPECT_EQ(Mix_Paused(-1), 1) << "the playing channel is held";
    EXPECT_TRUE(music->isPlaying()) << "held, not stopped";
    effect->setClip(clipOf(30.0, "other"));
    effect->play();
    // isPlaying is true for a held channel, even one that has not sounded yet; the mixer's count
    // is what tells held from running.
    EXPECT_TRUE(effect->isPlaying());
    EXPECT_EQ(Mix_Paused(-1), 2) << "a sound started in the background waits too";

    device->setPaused(false);
    EXPECT_FALSE(device->paused());
    EXPECT_EQ(Mix_Paused(-1), 0);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(effect->isPlaying());
}

// The book a converting device keeps, on the silent device: what was prepared at which pitch,
// and which plays found their clip unprepared.
TEST(SilentDevice, KeepsTheBookOfPreparedClipsAndUnpreparedPlays) {
    platform::SilentAudioDevice device;
    auto music = device.createChannel();
    auto effect = device.createChannel();
    const auto piece = clipOf(2.0, "piece");
    music->setClip(piece);
    effect->setClip(clipOf(0.5, "shot"));
    effect->setPitch(1.5f);
    EXPECT_FALSE(device.isPrepared(*piece, 1.0f));

    music->prepare();
    EXPECT_TRUE(device.isPrepared(*piece, 1.0f));
    EXPECT_FALSE(device.isPrepared(*piece, 1.5f)) << "a clip is ready for one pitch";
    EXPECT_FALSE(device.preparing());
    music->play();
    effect->play();
    effect->play();
    // The effect plays twice without preparing and is listed by name once; the piece was prepared
    // at its own pitch and is left out.
    EXPECT_EQ(device.unpreparedPlays(), std::vector<std::string>{"shot"}) << "told once";

    auto empty = device.createChannel();
    empty->prepare();  // no clip: nothing to ready, no crash
    EXPECT_EQ(device.unpreparedPlays().size(), 1u);
}

class SdlMixerPreparation : public testing::Test {
protected:
    // A skip or a failed assertion here keeps the test body from running, so the tests use device_
    // without checking it.
    void SetUp() override {
        device_ = platform::SdlMixerAudioDevice::open("dummy");
        ASSERT_NE(device_, nullptr);
        if (device_->name() != "sdl-mixer") GTEST_SKIP() << "no SDL audio driver on this machine";
    }
    std::unique_ptr<platform::AudioDevice> device_;
};

// A prepared clip is converted off the main thread and waits, ready, for its first play.
TEST_F(SdlMixerPreparation, APreparedClipIsReadyBeforeItsFirstPlay) {
    auto music = device_->createChannel();
    const auto piece = clipOf(30.0, "piece");
    music->setClip(piece);
    // Set before prepare, since the conversion is made for the pitch the channel has at that
    // moment.
    music->setPitch(0.8f);
    music->prepare();
    music->prepare();  // asked twice, converted once
    device_->finishPreparing();
    EXPECT_FALSE(device_->preparing());
    EXPECT_TRUE(device_->isPrepared(*piece, 0.8f));
    EXPECT_FALSE(device_->isPrepared(*piece, 1.0f));
    music->play();
    EXPECT_TRUE(music->isPlaying());
}

// Plays that come before their conversion is done still sound: the play takes the conversion
// over (or waits for the one under way), and an unprepared clip is converted on the spot.
TEST_F(SdlMixerPreparation, APlayDoesNotWaitForAConversionThatIsNotDone) {
    std::vector<std::unique_ptr<platform::AudioChannel>> channels;
    for (int i = 0; i < 4; ++i) {
        channels.push_back(device_->createChannel());
        // Clips of 20 to 23 s give the converter a queue that can still be at work when the plays
        // begin.
        channels.back()->setClip(clipOf(20.0 + i, "queued"));
        channels.back()->prepare();
    }
    for (auto& channel : channels) {
        channel->play();
        EXPECT_TRUE(channel->isPlaying());
    }
    auto unprepared = device_->createChannel();
    const auto clip = clipOf(1.0, "unprepared");
    unprepared->setClip(clip);
    unprepared->play();
    EXPECT_TRUE(unprepared->isPlaying());
    EXPECT_TRUE(device_->isPrepared(*clip, 1.0f)) << "converted once, kept for the next play";
    device_->finishPreparing();
    EXPECT_FALSE(device_->preparing());
}

// The device can go while its converter still has work queued.
TEST_F(SdlMixerPreparation, ClosingWhileConvertingLosesNothingAndHangsNothing) {
    auto music = device_->createChannel();
    // Three clips at pitches 1.0, 1.1 and 1.2 go to the device directly, and none is waited for
    // before it is reset.
    for (int i = 0; i < 3; ++i) device_->prepare(clipOf(40.0, "long"), 1.0f + 0.1f * static_cast<float>(i));
    device_.reset();
    music->setClip(clipOf(1.0));
    // The channel still takes a clip and a prepare call, though its device is gone.
    music->prepare();
    music->play();
    EXPECT_FALSE(music->isPlaying()) << "a channel that outlives its device is silent";
}

}  // namespace
