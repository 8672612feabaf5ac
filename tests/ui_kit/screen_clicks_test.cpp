// The screens content builds (level 1's battle screen with its pause, win and lose panels, the
// main menu and the level's error screen): every button sounds "BtnClick" exactly once per
// press, before what it does; the pause panel's music switch sounds it after switching.

#include "campaign/campaign_manager.h"
#include "campaign/campaign_ui_controller.h"
#include "content/campaign/campaign_scenes.h"
#include "content/campaign/level_scene.h"
#include "platform/core/engine.h"
#include "shell/game_manager.h"
#include "ui_kit/shipped_screens.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace platform;

using ScreenClicksTest = uikittest::ShippedScreens;

// Loads the real screens, presses their buttons and judges each press by the sound events it
// caused. press() hands back those events, clicks() counts the click starts among them, and
// clickFirst() checks that the click leads. The first test stays in one level and carries the
// switches' state from press to press, so its order matters. The second loads the level anew for
// each way out, and the third covers the menu and the error screen.
TEST_F(ScreenClicksTest, TheBattleScreensButtonsClickOnceFirstAndTheMusicSwitchAfterSwitching) {
    load(content::kLevel1SceneIndex);
    auto* controls = campaign::CampaignUIController::Instance();
    auto* gm = shell::GameManager::Instance();
    ASSERT_TRUE(controls && gm);
    GameObject& hud = controls->gameObject();
    GameObject* pausePanel = controls->PauseGameUI.get();

    auto heard = press(buttonAt(&hud, "Pause"));
    EXPECT_EQ(clicks(), 1);
    EXPECT_TRUE(clickFirst(heard));
    EXPECT_TRUE(pausePanel->activeSelf());

    // The sound is switched off and on again as a pair. Left off, it would silence the clicks that
    // the rest of this test counts.
    heard = press(buttonAt(pausePanel, "Card/Sound"));
    EXPECT_EQ(clicks(), 1);
    EXPECT_TRUE(gm->SoundOff);
    heard = press(buttonAt(pausePanel, "Card/Sound"));
    EXPECT_EQ(clicks(), 0) << "the click comes before the switch, while sound is still off";
    EXPECT_FALSE(gm->SoundOff);

    // The last event tells the order: had the click come before the switch, the silencing would
    // have stopped it and the log would end with a stop.
    heard = press(buttonAt(pausePanel, "Card/Music"));
    EXPECT_TRUE(gm->MusicOff);
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(heard.back(), "start:BtnClick") << "music off silences everything, then the switch clicks";
    EXPECT_NE(std::find(heard.begin(), heard.end(), "stop:BackgroundForest1"), heard.end());
    heard = press(buttonAt(pausePanel, "Card/Music"));
    EXPECT_FALSE(gm->MusicOff);
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(heard.back(), "start:BtnClick");

    // Resume hides the panel, so the buttons pressed next are those of the battle screen itself.
    press(buttonAt(pausePanel, "Card/Resume"));
    EXPECT_EQ(clicks(), 1) << "resuming through the screen controller adds no second click";
    EXPECT_FALSE(pausePanel->activeSelf());

    for (const char* name : {"Arrow1", "Arrow2", "Healer", "TripleShot"}) {
        press(buttonAt(&hud, name));
        EXPECT_EQ(clicks(), 1) << name;
    }

    controls->ActivateWinGameUI();
    frames(1);
    heard = press(buttonAt(controls->WinGameUI.get(), "Card/WatchAds"));
    EXPECT_EQ(clicks(), 1);
    EXPECT_TRUE(clickFirst(heard));
}

TEST_F(ScreenClicksTest, EveryButtonThatLeavesTheLevelClicksOnceBeforeTheLoadSilencesIt) {
    struct Case {
        const char* panel;
        const char* path;
    };
    // Panels are held by name because the objects exist only once the level is loaded, and each
    // round loads it again.
    const Case cases[] = {{"WinGameUI", "Card/Home"},
                          {"WinGameUI", "Card/Next"},
                          {"LoseGameUI", "Card/Home"},
                          {"LoseGameUI", "Card/Replay"},
                          {"PauseGameUI", "Card/Quit"}};
    for (const Case& c : cases) {
        load(content::kLevel1SceneIndex);
        auto* controls = campaign::CampaignUIController::Instance();
        ASSERT_NE(controls, nullptr);
        GameObject* panel = std::string(c.panel) == "WinGameUI"    ? controls->WinGameUI.get()
                            : std::string(c.panel) == "LoseGameUI" ? controls->LoseGameUI.get()
                                                                   : controls->PauseGameUI.get();
        // The panel is switched on directly, so a case needs no won, lost or paused battle to
        // reach its button.
        panel->setActive(true);
        frames(1);
        const auto heard = press(buttonAt(panel, c.path));
        EXPECT_EQ(clicks(), 1) << c.panel << "/" << c.path;
        EXPECT_TRUE(clickFirst(heard)) << c.panel << "/" << c.path;
        // A recorded clip never ends by itself, so this stop can only come from something
        // silencing it after the click had started.
        EXPECT_NE(std::find(heard.begin(), heard.end(), "stop:BtnClick"), heard.end())
            << c.panel << "/" << c.path << ": loading silences every sound";
        // Time is put back to normal speed and 40 frames pass, which gives the load begun by this
        // press time to go through before the next round loads the level.
        engine_->setTimeScale(1.0f);
        frames(40);
    }
}

TEST_F(ScreenClicksTest, TheMenusPlayAndTheErrorScreensBackClickOnceFirst) {
    load(content::kMenuSceneIndex);
    auto heard = press(engine_->find("Play")->getComponent<ui::Button>());
    EXPECT_EQ(clicks(), 1);
    EXPECT_TRUE(clickFirst(heard));
    frames(40);

    // The level file does not exist, so building this scene ends in the error screen, which the
    // checks below recognise by its "Reason" and "Back" objects.
    engine_->scenes().registerScene(7, "broken level",
                                    [](Engine& e) { content::buildCampaignLevel(e, "no-such-folder/level_01.json"); });
    load(7);
    ASSERT_NE(engine_->find("Reason"), nullptr);
    heard = press(engine_->find("Back")->getComponent<ui::Button>());
    EXPECT_EQ(clicks(), 1);
    EXPECT_TRUE(clickFirst(heard));
}

}  // namespace
