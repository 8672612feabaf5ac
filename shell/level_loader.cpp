#include "shell/level_loader.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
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
    if (!operation) co_return;
    if (platform::GameObject* hidden = player.get()) hidden->setActive(false);
    if (platform::GameObject* panel = loadingUI.get()) panel->setActive(true);
    while (!operation->isDone) {
        showProgress(operation->progress);
        co_await platform::NextFrame{};
    }
}

}  // namespace shell
