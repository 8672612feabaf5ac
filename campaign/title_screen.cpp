#include "campaign/title_screen.h"

#include "shell/audio_manager.h"
#include "shell/level_loader.h"

namespace campaign {

void TitleScreen::start() {
    if (shell::AudioManager* audio = shell::AudioManager::Instance()) audio->PlayBackgroundMusic("BackgroundMenu");
}

void TitleScreen::Play() {
    if (shell::AudioManager* audio = shell::AudioManager::Instance()) audio->Play("BtnClick");
    if (loader) loader->LoadLevel(firstLevelScene);
}

}  // namespace campaign
