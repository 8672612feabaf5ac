#include "platform/sdl/audio/sdl_mixer_audio_device.h"

#include "platform/audio/silent_audio_device.h"
#include "platform/core/log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstring>
#include <map>
#include <string>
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
    std::map<std::pair<const AudioClip*, int>, ConvertedClip> converted;

    ~Mixer() {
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

    // Pitch is applied by telling the converter the clip runs at rate x pitch: the
    // resampler then plays it correspondingly faster or slower, and higher or lower.
    Mix_Chunk* chunkFor(const std::shared_ptr<const AudioClip>& clip, float pitch) {
        const int pitchKey = static_cast<int>(std::lround(pitch * 1000.0f));
        const auto key = std::make_pair(clip.get(), pitchKey);
        auto found = converted.find(key);
        if (found != converted.end()) return found->second.chunk.get();

        const int sourceRate = std::max(1, static_cast<int>(std::lround(clip->sampleRate() * (pitchKey / 1000.0))));
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, static_cast<Uint8>(clip->channelCount()), sourceRate, outputFormat,
                              static_cast<Uint8>(outputChannels), outputRate) < 0) {
            Log::warning(std::string("audio: cannot convert clip '") + clip->name() + "': " + SDL_GetError());
            return nullptr;
        }
        const std::size_t sourceBytes = clip->samples().size() * sizeof(float);
        ConvertedClip entry;
        entry.clip = clip;
        entry.bytes.resize(sourceBytes * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
        std::memcpy(entry.bytes.data(), clip->samples().data(), sourceBytes);
        cvt.buf = entry.bytes.data();
        cvt.len = static_cast<int>(sourceBytes);
        if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
            Log::warning(std::string("audio: cannot convert clip '") + clip->name() + "': " + SDL_GetError());
            return nullptr;
        }
        const int convertedBytes = cvt.needed ? cvt.len_cvt : cvt.len;
        entry.bytes.resize(static_cast<std::size_t>(convertedBytes));
        entry.chunk.reset(Mix_QuickLoad_RAW(entry.bytes.data(), static_cast<Uint32>(entry.bytes.size())));
        if (!entry.chunk) {
            Log::warning(std::string("audio: cannot load clip '") + clip->name() + "': " + Mix_GetError());
            return nullptr;
        }
        return converted.emplace(key, std::move(entry)).first->second.chunk.get();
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

std::unique_ptr<AudioChannel> SdlMixerAudioDevice::createChannel() {
    return std::make_unique<SdlMixerChannel>(mixer_);
}

}  // namespace platform
