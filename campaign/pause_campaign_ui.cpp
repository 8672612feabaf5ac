#include "campaign/pause_campaign_ui.h"

#include "campaign/campaign_ui_controller.h"
#include "platform/ui/label.h"
#include "shell/audio_manager.h"
#include "shell/game_manager.h"
#include "shell/sound_names.h"

namespace campaign {

namespace {
void click() {
    if (shell::AudioManager* audio = shell::AudioManager::Instance()) audio->Play(shell::sound_names::BtnClick);
}
}  // namespace

CampaignUIController* PauseCampaignUI::ui() { return campaignUI.get(); }

void PauseCampaignUI::refreshSwitches() {
    const shell::GameManager* gm = shell::GameManager::Instance();
    if (!gm) return;
    if (txtMusic) txtMusic->setText(gm->MusicOff ? "Music: Off" : "Music: On");
    if (txtSound) txtSound->setText(gm->SoundOff ? "Sound: Off" : "Sound: On");
}

void PauseCampaignUI::OnOffBackgroundMusic() {
    if (shell::GameManager* gm = shell::GameManager::Instance()) gm->OnOffMusic();
    click();
    refreshSwitches();
}

void PauseCampaignUI::OnOffSounds() {
    click();
    if (shell::GameManager* gm = shell::GameManager::Instance()) gm->OnOffSound();
    refreshSwitches();
}

void PauseCampaignUI::ReSumeGame() {
    click();
    if (CampaignUIController* c = ui()) c->DeactivatePauseGameUI();
}

void PauseCampaignUI::QuitGame() {
    click();
    if (CampaignUIController* c = ui()) c->LoadLevel(0);
}

}  // namespace campaign
