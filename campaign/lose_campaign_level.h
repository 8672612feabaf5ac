#pragma once
// The lose panel: play the level again or go back to the main menu. Its buttons make the
// click sound themselves.

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/core/link.h"

namespace campaign {

class CampaignManager;
class CampaignUIController;

class LoseCampaignLevel : public platform::Component {
public:
    LoseCampaignLevel() : platform::Component(platform::Tick::None) {}

    platform::Link<CampaignManager> campaignManager;
    platform::Link<CampaignUIController> campaignUI;
    platform::Ref<platform::GameObject> CampaignManagerGO;

    void RePlayLevel();
    // The level map button has no map to go back to from a level yet.
    void BackMap() {}
    void GoHome();

    void start() override;

private:
    void takeScene();
};

}  // namespace campaign
