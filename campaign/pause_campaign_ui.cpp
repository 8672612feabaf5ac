/*
 * Passes the panel's buttons on to the game manager and the level's controls, and rewrites the
 * captions when the panel is enabled and after each switch.
 */
#include "campaign/pause_campaign_ui.h"

#include "campaign/campaign_ui_controller.h"
#include "platform/ui/label.h"
#include "shell/game_manager.h"

namespace campaign {

CampaignUIController* PauseCampaignUI::ui() { return campaignUI.get(); }

// A set flag means off. This has to run after the toggle, or the captions would show the state
// from before the press.
void PauseCampaignUI::refreshSwitches() {
    const shell::GameManager* gm = shell::GameManager::Instance();
    if (!gm) return;
    if (txtMusic) txtMusic->setText(gm->MusicOff ? "Music: Off" : "Music: On");
    if (txtSound) txtSound->setText(gm->SoundOff ? "Sound: Off" : "Sound: On");
}

void PauseCampaignUI::OnOffBackgroundMusic() {
    if (shell::GameManager* gm = shell::GameManager::Instance()) gm->OnOffMusic();
    refreshSwitches();
}

void PauseCampaignUI::OnOffSounds() {
    if (shell::GameManager* gm = shell::GameManager::Instance()) gm->OnOffSound();
    refreshSwitches();
}

void PauseCampaignUI::ReSumeGame() {
    if (CampaignUIController* c = ui()) c->DeactivatePauseGameUI();
}

void PauseCampaignUI::QuitGame() {
    if (CampaignUIController* c = ui()) c->LoadLevel(0);
}

}  // namespace campaign
