#include "platform/audio/audio_clip.h"

#include <algorithm>
#include <utility>

namespace platform {

AudioClip::AudioClip(std::string name, int sampleRate, int channelCount, std::vector<float> samples)
    : name_(std::move(name)),
      sampleRate_(std::max(sampleRate, 1)),
      channelCount_(std::max(channelCount, 1)),
      samples_(std::move(samples)) {
    // A trailing partial frame cannot be played; drop it so frameCount() is exact.
    samples_.resize(frameCount() * static_cast<std::size_t>(channelCount_));
}

}  // namespace platform
