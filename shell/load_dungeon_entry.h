#pragma once
// The main menu's entry to the infinity run (GameUI's LoadDungeonUI): its start button loads
// the run's scene through the game manager. While the game has no such scene the button is
// replaced by a "Coming soon" sign and a press does nothing. The buttons make the click sound
// themselves.

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"

namespace shell {

class LoadDungeonEntry : public platform::Component {
public:
    LoadDungeonEntry() : platform::Component(platform::Tick::None) {}

    platform::Ref<platform::GameObject> btnPlay;
    platform::Ref<platform::GameObject> comingSoon;

    // Whether the run's scene is there to be loaded.
    bool hasRun() const;
    // Shows the start button or the sign, as the scene is there or not.
    void SetUp();
    // The start button.
    void PlayDungeon();

    void onEnable() override { SetUp(); }
};

}  // namespace shell
