#pragma once
// What the game does when it goes to the background (or its window is minimised) and when it
// comes back: the saves' pending flushes to the disk are waited for before anything else, since
// a phone may end an app in the background without another word; the sound waits with the game.

#include <functional>

namespace platform {
class AudioDevice;
class Storage;
}  // namespace platform

namespace game {

// For SdlHost::setPauseListener; both must outlive it.
std::function<void(bool paused)> appPauseListener(platform::AudioDevice& audio, platform::Storage& storage);

}  // namespace game
