#pragma once
// The start screen until the main menu exists: when the scene starts it sets game time going
// (a level quit from its pause panel leaves it stopped) and plays the menu music; its play
// button (which makes its own click sound) opens the first campaign level through the scene
// loader.

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace shell {
class LevelLoader;
}  // namespace shell

namespace campaign {

class TitleScreen : public platform::Component {
public:
    TitleScreen() : platform::Component(platform::Tick::None) {}

    platform::Ref<shell::LevelLoader> loader;
    int firstLevelScene = 2;  // level 1's build index

    // The play button.
    void Play();

    void start() override;
};

}  // namespace campaign
