#pragma once
// The pause panel: music and sound switches, resume, and quit to the main menu. Its two
// switch captions show whether music and sound are on. The panel's buttons make the click
// sound themselves (the music switch after switching, since music off silences everything).

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/link.h"

namespace platform::ui {
class Label;
}  // namespace platform::ui

namespace campaign {

class CampaignUIController;

class PauseCampaignUI : public platform::Component {
public:
    PauseCampaignUI() : platform::Component(platform::Tick::None) {}

    platform::Link<CampaignUIController> campaignUI;
    platform::Ref<platform::ui::Label> txtMusic;
    platform::Ref<platform::ui::Label> txtSound;

    void OnOffBackgroundMusic();
    void OnOffSounds();
    void ReSumeGame();
    void QuitGame();

    void onEnable() override { refreshSwitches(); }

private:
    CampaignUIController* ui();
    void refreshSwitches();
};

}  // namespace campaign
