/*
 * Builds the pause callback: pausing finishes the storage flushes before the audio stops, while
 * resuming only restarts the audio.
 */
#include "apps/game/app_pause.h"

#include "platform/audio/audio_device.h"
#include "platform/storage/storage.h"

namespace game {

std::function<void(bool paused)> appPauseListener(platform::AudioDevice& audio, platform::Storage& storage) {
    return [&audio, &storage](bool paused) {
        if (paused) storage.finishFlushes();
        audio.setPaused(paused);
    };
}

}  // namespace game
