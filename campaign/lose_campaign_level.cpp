/*
 * Loads either the level's own scene again or scene 0, looking the campaign manager up when its
 * link is still empty.
 */
#include "campaign/lose_campaign_level.h"

#include "campaign/campaign_manager.h"
#include "campaign/campaign_ui_controller.h"

namespace campaign {

void LoseCampaignLevel::start() { takeScene(); }

void LoseCampaignLevel::takeScene() {
    if (!campaignManager && CampaignManagerGO) campaignManager = CampaignManagerGO->getComponent<CampaignManager>();
}

void LoseCampaignLevel::RePlayLevel() {
    takeScene();
    // The level with id 0 has build index 2, so its own scene is id + 2.
    if (campaignUI && campaignManager) campaignUI->LoadLevel(campaignManager->id + 2);
}

void LoseCampaignLevel::GoHome() {
    takeScene();
    if (campaignUI) campaignUI->LoadLevel(0);
}

}  // namespace campaign
