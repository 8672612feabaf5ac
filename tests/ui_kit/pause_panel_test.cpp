// Level 1's pause panel as content builds it: its two switch captions say whether music and
// sound are on, when the panel opens and after each press.

#include "campaign/campaign_ui_controller.h"
#include "platform/ui/label.h"
#include "shell/game_manager.h"
#include "ui_kit/shipped_screens.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;

using PausePanelTest = uikittest::ShippedScreens;

std::string caption(GameObject* panel, const char* button) {
    Transform* at = panel->transform().find(std::string("Card/") + button + "/Label");
    return at ? at->gameObject().getComponent<ui::Label>()->text() : "(no caption)";
}

TEST_F(PausePanelTest, TheSwitchCaptionsFollowTheSwitches) {
    load(content::kLevel1SceneIndex);
    auto* controls = campaign::CampaignUIController::Instance();
    auto* gm = shell::GameManager::Instance();
    ASSERT_TRUE(controls && gm);
    gm->OnOffMusic();  // off from an earlier visit to the settings
    GameObject* panel = controls->PauseGameUI.get();

    press(buttonAt(&controls->gameObject(), "Pause"));
    EXPECT_EQ(caption(panel, "Music"), "Music: Off") << "the panel opens showing the switches as they are";
    EXPECT_EQ(caption(panel, "Sound"), "Sound: On");

    press(buttonAt(panel, "Card/Music"));
    EXPECT_FALSE(gm->MusicOff);
    EXPECT_EQ(caption(panel, "Music"), "Music: On");
    press(buttonAt(panel, "Card/Sound"));
    EXPECT_TRUE(gm->SoundOff);
    EXPECT_EQ(caption(panel, "Sound"), "Sound: Off");
}

}  // namespace
