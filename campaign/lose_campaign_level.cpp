#include "campaign/lose_campaign_level.h"

#include "campaign/campaign_manager.h"
#include "campaign/campaign_ui_controller.h"
#include "shell/audio_manager.h"
#include "shell/sound_names.h"

namespace campaign {

namespace {
void click() {
    if (shell::AudioManager* audio = shell::AudioManager::Instance()) audio->Play(shell::sound_names::BtnClick);
}
}  // namespace

void LoseCampaignLevel::start() { takeScene(); }

void LoseCampaignLevel::takeScene() {
    if (!campaignManager && CampaignManagerGO) campaignManager = CampaignManagerGO->getComponent<CampaignManager>();
}

void LoseCampaignLevel::RePlayLevel() {
    takeScene();
    click();
    if (campaignUI && campaignManager) campaignUI->LoadLevel(campaignManager->id + 2);
}

void LoseCampaignLevel::GoHome() {
    takeScene();
    click();
    if (campaignUI) campaignUI->LoadLevel(0);
}

}  // namespace campaign
