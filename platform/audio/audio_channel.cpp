/*
 * Limits the settings and checks the clip before the device hooks run, so preparing and starting
 * are only asked for with a non-empty clip.
 */
#include "platform/audio/audio_channel.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

void AudioChannel::setClip(std::shared_ptr<const AudioClip> clip) {
    // Stopping comes first, so stopPlayback() still sees the old clip.
    stop();
    clip_ = std::move(clip);
}

void AudioChannel::setVolume(float volume) {
    // NaN would slip through clamp.
    volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    volumeChanged();
}

void AudioChannel::setPitch(float pitch) {
    pitch_ = std::isfinite(pitch) ? std::clamp(pitch, kMinPitch, kMaxPitch) : 1.0f;
}

void AudioChannel::prepare() {
    if (!clip_ || clip_->frameCount() == 0) return;
    preparePlayback();
}

void AudioChannel::play() {
    if (!clip_ || clip_->frameCount() == 0) return;
    startPlayback();
}

void AudioChannel::stop() {
    if (isPlaying()) stopPlayback();
}

}  // namespace platform
