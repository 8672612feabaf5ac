// The main menu's panel switching, on the shipped menu with stand-in panels for the screens
// it does not have yet: each opens over the home view through its animator, refreshes what it
// shows, and leaves again; every exit but the settings' asks for an interstitial, and every
// exit but the quest screen's and the shop's dresses the archer preview again.

#include "shell/game_ui.h"
#include "content/ui/theme.h"
#include "content/ui/ui_kit.h"
#include "menu/menu_world.h"
#include "platform/ui/panel_animator.h"
#include "platform/ui/panel_toggle.h"

#include <gtest/gtest.h>

#include <functional>

namespace menutest {
namespace {

using shell::GameUI;

// Swaps the menu's three refresh callbacks for counters, so the tests see when GameUI calls them
// without needing the screens behind them. The instance is fetched after loadMenu, since the menu
// brings it.
class GameUITest : public MenuWorld {
protected:
    void SetUp() override {
        MenuWorld::SetUp();
        loadMenu();
        ui_ = GameUI::Instance();
        ASSERT_NE(ui_, nullptr);
        ui_->updateQuestUI = [this] { ++questUpdates_; };
        ui_->setUpLoadCampaignUI = [this] { ++mapSetUps_; };
        ui_->setupPlayerPreview = [this] { ++previewSetups_; };
    }
    // A panel like the ones the other screens bring: a card over a dimmed screen, hidden.
    GameObject& standIn(const char* name) {
        Engine::ConstructionScope scope(*engine_);
        // The kit returns the card, but the dimmed screen around it is what opens and closes, so
        // the caller gets the card's parent.
        GameObject& card = kit_.panel(ui_->gameObject(), name, {500.0f, 300.0f}, name, theme_.text.title);
        return card.transform().parent()->gameObject();
    }
    // A closing panel is still active, so activeSelf cannot tell it from an open one; the
    // animator's state can.
    static std::string stateOf(const GameObject& panel) {
        const ui::PanelAnimator* animator = ui::PanelToggle::animatorOf(panel);
        return animator ? animator->currentState() : "";
    }

    // Must stay declared before kit_, which is built from it: members are initialised in the order
    // of their declaration.
    content::Theme theme_;
    content::UiKit kit_{theme_};
    GameUI* ui_ = nullptr;
    int questUpdates_ = 0;
    int mapSetUps_ = 0;
    int previewSetups_ = 0;
};

TEST_F(GameUITest, EachPanelOpensOverTheHomeViewAndItsExitAsksForWhatThePanelNeeds) {
    struct Case {
        const char* name;
        Ref<GameObject> GameUI::*panel;
        std::function<void(GameUI&)> open;
        std::function<void(GameUI&)> exit;
        int questUpdates;  // on opening
        int mapSetUps;
        bool redrawsPreview;
        bool asksInterstitial;
    };
    const Case cases[] = {
        {"QuestUI", &GameUI::QuestUI, [](GameUI& u) { u.OpenQuest(); }, [](GameUI& u) { u.ExitQuest(); }, 1, 0, false,
         true},
        {"ShopUI", &GameUI::ShopUI, [](GameUI& u) { u.OpenShop(); }, [](GameUI& u) { u.ExitShop(); }, 0, 0, false,
         true},
        {"OutfitUI", &GameUI::OutfitUI, [](GameUI& u) { u.OpenOutfit(); }, [](GameUI& u) { u.ExitOutfit(); }, 0, 0,
         true, true},
        {"WeaponUI", &GameUI::WeaponUI, [](GameUI& u) { u.OpenWeapons(); }, [](GameUI& u) { u.ExitWeapons(); }, 0, 0,
         true, true},
        {"FreeDailyUI", &GameUI::FreeDailyUI, [](GameUI& u) { u.OpenFreeDailyUI(); },
         [](GameUI& u) { u.ExitFreeDailyUI(); }, 0, 0, true, true},
        {"LoadDungeonUI", &GameUI::LoadDungeonUI, [](GameUI& u) { u.OpenLoadDungeon(); },
         [](GameUI& u) { u.ExitLoadDungeonUI(); }, 0, 0, true, true},
        {"LoadCampaignUI", &GameUI::LoadCampaignUI, [](GameUI& u) { u.OpenLoadCampaignUI(); },
         [](GameUI& u) { u.ExitLoadCampaignUI(); }, 0, 1, true, true},
    };
    GameObject* home = ui_->playerUI.get();
    ASSERT_NE(home, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& panel = standIn(c.name);
        ui_->*c.panel = &panel;
        // All cases share one fixture, so the counters go back to 0 and each case sees only its
        // own calls.
        questUpdates_ = mapSetUps_ = previewSetups_ = 0;

        c.open(*ui_);
        // No frame has run since the call, so opening must switch the panel on, hide the home view
        // and refresh the content at once.
        EXPECT_TRUE(panel.activeSelf());
        EXPECT_EQ(stateOf(panel), "Open") << "opens through its animator";
        EXPECT_FALSE(home->activeSelf()) << "the panel covers the home view";
        EXPECT_EQ(questUpdates_, c.questUpdates);
        EXPECT_EQ(mapSetUps_, c.mapSetUps);
        frames(20);

        // Makes an interstitial due again for each case, since the exit in the case before used it
        // up.
        interstitialDue();
        c.exit(*ui_);
        // Again checked before any frame: the home view is back at once, while the panel stays on
        // to play its close and is only off after the 20 frames below.
        EXPECT_TRUE(home->activeSelf());
        EXPECT_EQ(stateOf(panel), "Close");
        EXPECT_TRUE(panel.activeSelf()) << "still closing";
        frames(20);
        EXPECT_FALSE(panel.activeSelf()) << "switched off once its close has played";
        EXPECT_EQ(previewSetups_, c.redrawsPreview ? 1 : 0);
        EXPECT_EQ(interstitialShowing(), c.asksInterstitial);
        EXPECT_FALSE(shell::GameManager::Instance()->IsAdsLoaded) << "the gap starts again";
        // Plays the ad to its end, so that the next case does not begin with one still on the
        // screen.
        if (interstitialShowing()) {
            adService_->watchToEnd();
            frames(3);
        }
    }
}

// The interstitial is made due first, so its absence comes from the settings' exit and not from
// the gap between ads. The mark stays set for the next exit to use.
TEST_F(GameUITest, LeavingTheSettingsAsksForNoInterstitialButDressesThePreview) {
    interstitialDue();
    ui_->OpenSettingUI();
    frames(20);
    ui_->ExitSettingUI();
    frames(20);
    EXPECT_FALSE(interstitialShowing());
    EXPECT_TRUE(shell::GameManager::Instance()->IsAdsLoaded) << "the next exit may still show one";
    EXPECT_EQ(previewSetups_, 1);
    EXPECT_FALSE(ui_->SettingUI->activeSelf());
    EXPECT_TRUE(ui_->playerUI->activeSelf());
}

TEST_F(GameUITest, APanelTheMenuDoesNotHaveLeavesTheHomeViewAsItIs) {
    // As in a menu built without the infinity run's entry.
    ui_->LoadDungeonUI = nullptr;
    // With an ad due, an exit that asked for one would show it, which gives the check below its
    // meaning.
    interstitialDue();
    ui_->OpenLoadDungeon();
    EXPECT_TRUE(ui_->playerUI->activeSelf());
    ui_->ExitLoadDungeonUI();
    frames(2);
    EXPECT_FALSE(interstitialShowing()) << "nothing was left, so nothing asks";
    // Opens once more after the exit, to show that leaving a panel that is not there changed
    // nothing for later calls.
    ui_->OpenLoadDungeon();
    EXPECT_TRUE(ui_->playerUI->activeSelf());
}

TEST_F(GameUITest, APanelOpenedAgainWhileClosingStaysOpen) {
    GameObject& panel = standIn("QuestUI");
    ui_->QuestUI = &panel;
    ui_->OpenQuest();
    frames(20);
    ui_->ExitQuest();
    // Far fewer than the 20 frames the other tests allow for a close, so the panel is opened again
    // midway.
    frames(3);
    ui_->OpenQuest();
    // Long enough for the interrupted close to have run out. If its switch-off were still pending,
    // the panel would be hidden by now.
    frames(30);
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_FALSE(ui_->playerUI->activeSelf());
    EXPECT_EQ(stateOf(panel), "Open");
}

// A second GameUI gets a frame to start up, and Instance must still return the menu's own, which
// SetUp stored in ui_.
TEST_F(GameUITest, TheFirstGameUIOfTheSceneStaysTheInstance) {
    GameObject& other = engine_->createObject("AnotherGameUI");
    other.addComponent<GameUI>();
    frames(1);
    EXPECT_EQ(GameUI::Instance(), ui_);
}

}  // namespace
}  // namespace menutest
