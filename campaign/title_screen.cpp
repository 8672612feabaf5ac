#include "campaign/title_screen.h"

#include "platform/core/engine.h"
#include "shell/audio_manager.h"
#include "shell/level_loader.h"
#include "shell/sound_names.h"

namespace campaign {

void TitleScreen::start() {
    // Quitting a paused level leaves game time stopped; the start screen, like the main menu's
    // archer preview it stands in for, sets it going again.
    engine().setTimeScale(1.0f);
    if (shell::AudioManager* audio = shell::AudioManager::Instance())
        audio->PlayBackgroundMusic(shell::sound_names::BackgroundMenu);
}

void TitleScreen::Play() {
    if (loader) loader->LoadLevel(firstLevelScene);
}

}  // namespace campaign
