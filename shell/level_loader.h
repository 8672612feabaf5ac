#pragma once
// The scene loader: loads a scene in the background behind a loading panel whose bar and
// percentage follow the load, and silences every sound while it does. While the panel shows,
// every sound of the sound table is made ready for the audio device, and the new scene waits
// for them: its first play of a piece of music then never stalls a frame converting it.

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"

namespace platform::ui {
class Label;
class Slider;
}  // namespace platform::ui

namespace shell {

class LevelLoader : public platform::Component {
public:
    LevelLoader() : platform::Component(platform::Tick::None) {}

    platform::Ref<platform::GameObject> loadingUI;
    platform::Ref<platform::ui::Slider> slider;  // 0..1
    platform::Ref<platform::ui::Label> txtFilter;
    platform::Ref<platform::GameObject> player;  // hidden while loading, if set

    // Loads the scene of this build index; an unknown index is logged and changes nothing.
    void LoadLevel(int sceneIndex);

    // The loader of a scene: one on this object first, then any in the scene.
    static LevelLoader* find(const platform::GameObject& near);

    // Asks the audio device to ready every sound of the sound table (in the background where it
    // can); also done by the app before its first scene. True once all of them are ready.
    static bool prepareSounds();

private:
    platform::Sequence loadAsynchronously(int sceneIndex);
    void showProgress(float loadProgress);
};

}  // namespace shell
