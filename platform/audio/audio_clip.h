#pragma once
// A piece of sound held in memory: interleaved float PCM in [-1, 1] at a fixed rate.
// Clips are immutable once made and are shared between channels.

#include <cstddef>
#include <string>
#include <vector>

namespace platform {

class AudioClip {
public:
    AudioClip(std::string name, int sampleRate, int channelCount, std::vector<float> samples);

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    int channelCount() const { return channelCount_; }
    // Interleaved samples: frame f, channel c is samples()[f * channelCount() + c].
    const std::vector<float>& samples() const { return samples_; }
    std::size_t frameCount() const { return samples_.size() / static_cast<std::size_t>(channelCount_); }
    double lengthSeconds() const { return static_cast<double>(frameCount()) / sampleRate_; }

private:
    std::string name_;
    int sampleRate_;
    int channelCount_;
    std::vector<float> samples_;
};

}  // namespace platform
