#include "platform/sdl/audio/sdl_mixer_audio_device.h"

#include "platform/audio/silent_audio_device.h"
#include "platform/core/log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace platform {

namespace {

constexpr int kOutputRate = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;

struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};

// A clip converted to the device format at one pitch. Mix_QuickLoad_RAW does not copy,
// so the converted bytes live here beside the chunk that points at them.
struct ConvertedClip {
    std::shared_ptr<const AudioClip> clip;  // keeps the cache key's pointer valid
    std::vector<Uint8> bytes;
    std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk;
};

using ClipKey = std::pair<const AudioClip*, int>;

// One conversion: planned on the main thread, run on the converter thread (or on the main
// thread when a play cannot wait), handed back to the main thread to become a chunk.
struct Conversion {
    std::shared_ptr<const AudioClip> clip;
    SDL_AudioCVT cvt{};
    std::vector<Uint8> bytes;
    bool done = false;  // guarded by the converter's mutex while queued
    bool ok = false;
    std::string error;

    void run() {
        const std::size_t sourceBytes = clip->samples().size() * sizeof(float);
        bytes.resize(sourceBytes * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
        std::memcpy(bytes.data(), clip->samples().data(), sourceBytes);
        cvt.buf = bytes.data();
        cvt.len = static_cast<int>(sourceBytes);
        if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
            error = SDL_GetError();
            bytes.clear();
            return;
        }
        bytes.resize(static_cast<std::size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
        ok = true;
    }
};

// Converts clips one after the other on a thread of its own. It touches no SDL_mixer state
// (SDL_ConvertAudio is a plain function over the buffer), so the mixer is only ever called
// from the main thread.
class Converter {
public:
    ~Converter() { stop(); }

    // Finishes the conversion under way and drops the ones still queued.
    void stop() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

    void add(std::shared_ptr<Conversion> job) {
        {
            std::lock_guard lock(mutex_);
            queue_.push_back(std::move(job));
        }
        if (!thread_.joinable()) thread_ = std::thread([this] { work(); });
        wake_.notify_one();
    }
    bool isDone(const Conversion& job) {
        std::lock_guard lock(mutex_);
        return job.done;
    }
    void wait(const Conversion& job) {
        std::unique_lock lock(mutex_);
        finished_.wait(lock, [&job] { return job.done; });
    }
    // A play that cannot wait for the queue: a job not yet begun is taken back and run on the
    // calling thread; one under way is waited for.
    void runNow(const std::shared_ptr<Conversion>& job) {
        {
            std::unique_lock lock(mutex_);
            const auto queued = std::find(queue_.begin(), queue_.end(), job);
            if (queued == queue_.end()) {
                finished_.wait(lock, [&job] { return job->done; });
                return;
            }
            queue_.erase(queued);
        }
        job->run();
        std::lock_guard lock(mutex_);
        job->done = true;
    }

private:
    void work() {
        for (;;) {
            std::shared_ptr<Conversion> job;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
                if (stopping_) return;
                job = std::move(queue_.front());
                queue_.pop_front();
            }
            job->run();
            {
                std::lock_guard lock(mutex_);
                job->done = true;
            }
            finished_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    std::deque<std::shared_ptr<Conversion>> queue_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace

// The open mixer, shared by the device and its channels; closed when the last of them goes.
struct SdlMixerAudioDevice::Mixer {
    bool deviceAlive = true;
    bool paused = false;  // the app is in the background
    int outputRate = kOutputRate;
    Uint16 outputFormat = AUDIO_S16SYS;
    int outputChannels = kOutputChannels;
    std::vector<int> freeChannels;
    int allocatedChannels = 0;
    std::map<ClipKey, ConvertedClip> converted;
    std::map<ClipKey, std::shared_ptr<Conversion>> pending;  // asked for, not yet a chunk
    Converter converter;

    ~Mixer() {
        converter.stop();
        Mix_HaltChannel(-1);
        converted.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    int acquireChannel() {
        if (!freeChannels.empty()) {
            const int channel = freeChannels.back();
            freeChannels.pop_back();
            return channel;
        }
        allocatedChannels = Mix_AllocateChannels(allocatedChannels + 1);
        return allocatedChannels - 1;
    }

    void releaseChannel(int channel) {
        Mix_HaltChannel(channel);
        freeChannels.push_back(channel);
    }

    static int pitchKey(float pitch) {
        return static_cast<int>(std::lround(std::clamp(pitch, AudioChannel::kMinPitch, AudioChannel::kMaxPitch) * 1000.0f));
    }

    // Pitch is applied by telling the converter the clip runs at rate x pitch: the
    // resampler then plays it correspondingly faster or slower, and higher or lower.
    std::shared_ptr<Conversion> plan(const std::shared_ptr<const AudioClip>& clip, int pitchKey) {
        const int sourceRate = std::max(1, static_cast<int>(std::lround(clip->sampleRate() * (pitchKey / 1000.0))));
        auto job = std::make_shared<Conversion>();
        job->clip = clip;
        if (SDL_BuildAudioCVT(&job->cvt, AUDIO_F32SYS, static_cast<Uint8>(clip->channelCount()), sourceRate, outputFormat,
                              static_cast<Uint8>(outputChannels), outputRate) < 0) {
            Log::warning(std::string("audio: cannot convert clip '") + clip->name() + "': " + SDL_GetError());
            return nullptr;
        }
        return job;
    }

    // Main thread: the finished conversion becomes a chunk the mixer can play.
    Mix_Chunk* finish(const ClipKey& key, Conversion& job) {
        if (!job.ok) {
            Log::warning(std::string("audio: cannot convert clip '") + job.clip->name() + "': " + job.error);
            return nullptr;
        }
        ConvertedClip entry;
        entry.clip = job.clip;
        entry.bytes = std::move(job.bytes);
        entry.chunk.reset(Mix_QuickLoad_RAW(entry.bytes.data(), static_cast<Uint32>(entry.bytes.size())));
        if (!entry.chunk) {
            Log::warning(std::string("audio: cannot load clip '") + job.clip->name() + "': " + Mix_GetError());
            return nullptr;
        }
        return converted.insert_or_assign(key, std::move(entry)).first->second.chunk.get();
    }

    void prepare(const std::shared_ptr<const AudioClip>& clip, float pitch) {
        const ClipKey key{clip.get(), pitchKey(pitch)};
        if (converted.contains(key) || pending.contains(key)) return;
        std::shared_ptr<Conversion> job = plan(clip, key.second);
        if (!job) return;
        pending.emplace(key, job);
        converter.add(std::move(job));
    }

    // Main thread: turns every finished conversion into its chunk.
    void collect() {
        for (auto it = pending.begin(); it != pending.end();) {
            if (!converter.isDone(*it->second)) {
                ++it;
                continue;
            }
            finish(it->first, *it->second);
            it = pending.erase(it);
        }
    }

    void finishAll() {
        for (auto& [key, job] : pending) converter.wait(*job);
        collect();
    }

    // The chunk to play. A clip still being converted is waited for; one never asked for is
    // converted here and now, which stalls the frame as long as the clip is long.
    Mix_Chunk* chunkFor(const std::shared_ptr<const AudioClip>& clip, float pitch) {
        const ClipKey key{clip.get(), pitchKey(pitch)};
        if (auto found = converted.find(key); found != converted.end()) return found->second.chunk.get();
        if (auto queued = pending.find(key); queued != pending.end()) {
            const std::shared_ptr<Conversion> job = queued->second;
            pending.erase(queued);
            converter.runNow(job);
            return finish(key, *job);
        }
        std::shared_ptr<Conversion> job = plan(clip, key.second);
        if (!job) return nullptr;
        job->run();
        return finish(key, *job);
    }
};

namespace {

class SdlMixerChannel final : public AudioChannel {
public:
    explicit SdlMixerChannel(std::shared_ptr<SdlMixerAudioDevice::Mixer> mixer)
        : mixer_(std::move(mixer)), channel_(mixer_->acquireChannel()) {}
    ~SdlMixerChannel() override { mixer_->releaseChannel(channel_); }

    bool isPlaying() const override { return mixer_->deviceAlive && Mix_Playing(channel_) != 0; }

protected:
    void preparePlayback() override {
        if (mixer_->deviceAlive) mixer_->prepare(clip(), pitch());
    }
    void startPlayback() override {
        if (!mixer_->deviceAlive) return;
        Mix_Chunk* chunk = mixer_->chunkFor(clip(), pitch());
        if (!chunk) return;
        applyVolume();
        if (Mix_PlayChannel(channel_, chunk, loop() ? -1 : 0) < 0) {
            Log::warning(std::string("audio: cannot play '") + clip()->name() + "': " + Mix_GetError());
            return;
        }
        // Started while the app is away: it waits with the others.
        if (mixer_->paused) Mix_Pause(channel_);
    }
    void stopPlayback() override { Mix_HaltChannel(channel_); }
    void volumeChanged() override { applyVolume(); }

private:
    void applyVolume() { Mix_Volume(channel_, static_cast<int>(std::lround(volume() * MIX_MAX_VOLUME))); }

    std::shared_ptr<SdlMixerAudioDevice::Mixer> mixer_;
    int channel_;
};

}  // namespace

std::unique_ptr<AudioDevice> SdlMixerAudioDevice::open(std::string_view driver) {
    auto fallBack = [](const std::string& why) -> std::unique_ptr<AudioDevice> {
        Log::warning("audio: no sound output (" + why + "); continuing without sound");
        return std::make_unique<SilentAudioDevice>();
    };

    const std::string requested(driver);
    if (!requested.empty()) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, requested.c_str(), SDL_HINT_OVERRIDE);
    const int initResult = SDL_InitSubSystem(SDL_INIT_AUDIO);
    if (!requested.empty()) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (initResult != 0) return fallBack(SDL_GetError());

    if (Mix_OpenAudio(kOutputRate, AUDIO_S16SYS, kOutputChannels, kBufferFrames) != 0) {
        const std::string why = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return fallBack(why);
    }
    auto mixer = std::make_shared<Mixer>();
    Mix_QuerySpec(&mixer->outputRate, &mixer->outputFormat, &mixer->outputChannels);
    // Start with no mixer channels; every engine channel claims its own.
    mixer->allocatedChannels = Mix_AllocateChannels(0);
    return std::unique_ptr<AudioDevice>(new SdlMixerAudioDevice(std::move(mixer)));
}

SdlMixerAudioDevice::~SdlMixerAudioDevice() {
    // Channels still held elsewhere fall silent now; the mixer itself closes when they go.
    mixer_->deviceAlive = false;
    Mix_HaltChannel(-1);
}

void SdlMixerAudioDevice::setPaused(bool paused) {
    if (paused == mixer_->paused) return;
    mixer_->paused = paused;
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

bool SdlMixerAudioDevice::paused() const { return mixer_->paused; }

void SdlMixerAudioDevice::update(double) { mixer_->collect(); }

void SdlMixerAudioDevice::prepare(const std::shared_ptr<const AudioClip>& clip, float pitch) {
    if (clip && clip->frameCount() > 0 && mixer_->deviceAlive) mixer_->prepare(clip, pitch);
}

bool SdlMixerAudioDevice::preparing() {
    mixer_->collect();
    return !mixer_->pending.empty();
}

void SdlMixerAudioDevice::finishPreparing() { mixer_->finishAll(); }

bool SdlMixerAudioDevice::isPrepared(const AudioClip& clip, float pitch) const {
    return mixer_->converted.contains({&clip, Mixer::pitchKey(pitch)});
}

std::unique_ptr<AudioChannel> SdlMixerAudioDevice::createChannel() {
    return std::make_unique<SdlMixerChannel>(mixer_);
}

}  // namespace platform
