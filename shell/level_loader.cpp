/*
 * Runs a scene change as a sequence spread over frames. LoadLevel checks the index and starts it;
 * each frame then copies the load's progress to the panel and asks prepareSounds again whether the
 * scene may switch.
 */
#include "shell/level_loader.h"

#include "platform/audio/audio_device.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_format.h"
#include "shell/audio_manager.h"

#include <algorithm>
#include <string>

namespace shell {

LevelLoader* LevelLoader::find(const platform::GameObject& near) {
    if (auto* own = near.getComponent<LevelLoader>()) return own;
    return near.engine().findObjectOfType<LevelLoader>();
}

bool LevelLoader::prepareSounds() {
    auto* device = platform::AppRegistry::get().service<platform::AudioDevice>();
    // With no audio device there is nothing to wait for; answering false here would hold the scene
    // back for good.
    if (device == nullptr) return true;
    if (AudioManager* audio = AudioManager::Instance()) {
        for (Sound& sound : audio->sounds) {
            if (sound.source) sound.source->prepare();
        }
    }
    return !device->preparing();
}

namespace {

// Lets the scene switch however the loading sequence ends, also when it is stopped early.
struct ActivationHold {
    std::shared_ptr<platform::SceneLoad> load;
    // Needed when the sequence is dropped while sounds are still preparing: the flag was last set
    // to false then, and nobody else here would raise it.
    ~ActivationHold() { load->allowSceneActivation = true; }
};

}  // namespace

void LevelLoader::LoadLevel(int sceneIndex) {
    if (!engine().scenes().has(sceneIndex)) {
        platform::Log::error("scene loader: there is no scene with build index " + std::to_string(sceneIndex));
        return;
    }
    startSequence(loadAsynchronously(sceneIndex));
    if (AudioManager* audio = AudioManager::Instance()) audio->StopAll();
}

void LevelLoader::showProgress(float loadProgress) {
    // The engine's load reaches 0.9 when the scene is ready to switch; that is the full bar.
    const float progress = std::clamp(loadProgress / 0.9f, 0.0f, 1.0f);
    if (platform::ui::Label* text = txtFilter.get()) text->setText(platform::ui::formatPercent(progress));
    if (platform::ui::Slider* bar = slider.get()) bar->setValueWithoutNotify(progress);
}

platform::Sequence LevelLoader::loadAsynchronously(int sceneIndex) {
    const auto operation = engine().scenes().loadAsync(sceneIndex);
    // Must come before the hold, whose destructor uses the load without a null check.
    if (!operation) co_return;
    const ActivationHold hold{operation};
    if (platform::GameObject* hidden = player.get()) hidden->setActive(false);
    if (platform::GameObject* panel = loadingUI.get()) panel->setActive(true);
    // Set before the first wait, so the load is not left free to switch while the sounds are
    // unready.
    operation->allowSceneActivation = prepareSounds();
    while (!operation->isDone) {
        showProgress(operation->progress);
        co_await platform::NextFrame{};
        operation->allowSceneActivation = prepareSounds();
    }
}

}  // namespace shell
