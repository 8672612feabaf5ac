#pragma once
// The settings panel of the main menu: the music and sound switches, each an image that shows
// one of four sprites (0 music on, 1 music off, 2 sound on, 3 sound off), the game's info and
// quitting. The switches go through the game manager, which keeps them in "music.vesk". Its
// buttons make the click sound themselves; the music switch clicks after switching, since
// switching music off silences every sound.

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/link.h"
#include "platform/render/vector_shape.h"

#include <functional>
#include <vector>

namespace platform::ui {
class Image;
}  // namespace platform::ui

namespace shell {

class AudioManager;
class GameManager;

class SettingUI : public platform::Component {
public:
    SettingUI() : platform::Component(platform::Tick::None) {}

    platform::Ref<platform::ui::Image> imgBGMusic;
    platform::Ref<platform::ui::Image> imgSound;
    std::vector<platform::VectorShape> arrSprite;  // music on, music off, sound on, sound off

    platform::Link<GameManager> gameManager;
    platform::Link<AudioManager> audioManager;

    // What the info button shows besides its click (the card with the game's name, version
    // and credits), and how the application is asked to end; both set by the scene's builder.
    std::function<void()> showInfo;
    std::function<void()> quitApplication;

    // Takes the managers and shows the switches as they stand.
    void SetUp();
    void OnOffBackGroundMusic();
    void OnOffSounds();
    void ShowInforGame();
    void QuitGame();

    void start() override;

private:
    void drawMusic();
    void drawSound();
    void showSprite(platform::ui::Image* image, std::size_t sprite) const;
};

}  // namespace shell
