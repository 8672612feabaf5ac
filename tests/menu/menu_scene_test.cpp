// The shipped main menu: what stands when it loads, every button's click, the settings
// switches kept across a new start of the game, the info card, quitting, play, and a menu
// given (stand-in) quest and free-reward screens, whose buttons and badges appear with them, and
// the shop reached from its button and from the quest screen.

#include "content/menu/menu_scene.h"
#include "campaign/load_level_controller.h"
#include "content/campaign/campaign_scenes.h"
#include "content/ui/ui_kit.h"
#include "economy/currency.h"
#include "menu/menu_world.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "progress/quest_ui.h"
#include "shell/audio_manager.h"
#include "shell/game_ui.h"
#include "shell/setting_ui.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace menutest {
namespace {

using shell::GameUI;

// Drives the built main menu the way a player would: load the scene, press a button found by its
// path below the GameUI canvas, step some frames, then compare panels, sprites, sounds and saved
// switches. The lookups go through the running engine, so a menu must be loaded before a panel or
// button is asked for, and pointers taken before startApp are stale after it. The base fixture
// adds readers for the settings panel; a derived one loads a second menu whose screens, hooks and
// badge rules belong to the test, so calls into them can be counted.
class MenuSceneTest : public MenuWorld {
protected:
    // Looks the component up through GameUI on each call instead of keeping it, so the result
    // belongs to the menu that is loaded now, also after a new start.
    shell::SettingUI& settings() {
        GameObject* panel = GameUI::Instance()->SettingUI.get();
        auto* s = panel ? panel->getComponent<shell::SettingUI>() : nullptr;
        EXPECT_NE(s, nullptr);
        return *s;
    }
    // Which of the four sprites an image shows (-1: none of them).
    int spriteOf(const ui::Image* image) {
        // Compares the shape by value and gives the position of the first equal sprite. The tests
        // below rely on the order in the array: 0 and 1 are music on and off, 2 and 3 are sound on
        // and off.
        const auto& sprites = settings().arrSprite;
        if (!image || !image->shape()) return -1;
        const auto it = std::find(sprites.begin(), sprites.end(), *image->shape());
        return it == sprites.end() ? -1 : static_cast<int>(it - sprites.begin());
    }
    // The frames give the panel time to open before one of its own buttons is pressed. The menu
    // must be loaded and the home view showing.
    void openSettings() {
        press(button("Home/playerUI/Settings"));
        frames(20);
    }
};

TEST_F(MenuSceneTest, TheMenuStandsAtIndexZeroWithItsMusicTheHomeViewAndNoButtonForAMissingScreen) {
    loadMenu();
    const GameUI* ui = GameUI::Instance();
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(shell::AudioManager::Instance()->IsPlaying("BackgroundMenu"));
    EXPECT_EQ(shell::AudioManager::Instance()->currentBackground, "BackgroundMenu");
    ASSERT_TRUE(ui->playerUI);
    EXPECT_TRUE(ui->playerUI->activeInHierarchy());
    EXPECT_FALSE(ui->SettingUI->activeSelf());
    // The list is used in both directions: each name must have a button, and further down a button
    // whose name is not in the list fails. A new button on the home view has to be added here.
    const std::vector<std::string> expected = {"Play",      "Dungeon", "Settings", "Quests",
                                               "Shop",      "FreeDaily", "Outfit", "Weapons"};
    for (const std::string& name : expected) EXPECT_NE(button(("Home/playerUI/" + name).c_str()), nullptr) << name;
    // No other button.
    std::vector<ui::Button*> buttons;
    ui->playerUI->getComponentsInChildren<ui::Button>(buttons, true);
    for (const ui::Button* b : buttons)
        EXPECT_NE(std::find(expected.begin(), expected.end(), b->gameObject().name()), expected.end()) << b->gameObject().name();
    // The engine's lookup goes by bare name, while find walks a path below the canvas. Both must
    // end at the same object, so another object named Play that the engine met first would fail
    // here.
    EXPECT_EQ(engine_->find("Play"), find("Home/playerUI/Play")) << "the one Play a self-played run presses";
}

TEST_F(MenuSceneTest, EveryButtonClicksOnceFirstAndTheMusicSwitchAfterSwitching) {
    loadMenu();
    struct Case {
        const char* path;
        bool clickLast;  // music off silences everything first
    };
    // The order is a walk through the screens: the settings open first, the info card opens and
    // closes over them, and they close last, so a button is pressed only once its panel is open.
    // Sound and Music come twice each, off and then on again, which leaves both switches as they
    // were.
    const Case cases[] = {{"Home/playerUI/Settings", false},      {"Panels/SettingUI/Card/Sound", false},
                          {"Panels/SettingUI/Card/Sound", false}, {"Panels/SettingUI/Card/Music", true},
                          {"Panels/SettingUI/Card/Music", true},  {"Panels/SettingUI/Card/Info", false},
                          {"Panels/InfoUI/Card/Close", false},    {"Panels/SettingUI/Card/Close", false}};
    const shell::GameManager& gm = *shell::GameManager::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Read before the press, because pressing Sound changes it. In the third case it is true:
        // the press turns sound on, but its click was due while sound was off, so none is
        // expected.
        const bool soundWasOff = gm.SoundOff;
        const auto heard = press(button(c.path));
        frames(20);
        if (soundWasOff) {
            EXPECT_EQ(clicks(), 0) << "the click comes before the switch, while sound is still off";
            continue;
        }
        EXPECT_EQ(clicks(), 1);
        // For the Music button the click has to be the last event heard, after the background
        // music was stopped or started; for the others it has to come first.
        EXPECT_EQ(c.clickLast ? heard.back() == "start:BtnClick" : clickFirst(heard), true);
    }
    // Two presses of each switch must cancel out; this also makes sure the Play press below can be
    // heard.
    EXPECT_FALSE(gm.MusicOff);
    EXPECT_FALSE(gm.SoundOff);

    const auto heard = press(button("Home/playerUI/Play"));
    EXPECT_EQ(clicks(), 1);
    EXPECT_TRUE(clickFirst(heard));
    frames(20);
    EXPECT_TRUE(GameUI::Instance()->LoadCampaignUI->activeInHierarchy()) << "play opens the map";
}

TEST_F(MenuSceneTest, TheSwitchesShowTheirSpritesAndAreKeptAcrossANewStartOfTheGame) {
    loadMenu();
    openSettings();
    shell::SettingUI* s = &settings();
    // With nothing switched yet the panel shows the "on" sprites, 0 for music and 2 for sound.
    // After one press of each, the checks below expect their neighbours 1 and 3.
    EXPECT_EQ(spriteOf(s->imgBGMusic.get()), 0);
    EXPECT_EQ(spriteOf(s->imgSound.get()), 2);

    press(button("Panels/SettingUI/Card/Music"));
    EXPECT_FALSE(shell::AudioManager::Instance()->IsPlaying("BackgroundMenu"));
    press(button("Panels/SettingUI/Card/Sound"));
    EXPECT_EQ(spriteOf(s->imgBGMusic.get()), 1);
    EXPECT_EQ(spriteOf(s->imgSound.get()), 3);

    // The engine and managers are replaced but the data folder stays, so the switches found
    // afterwards can only have come from what the presses saved.
    startApp();
    loadMenu();
    const shell::GameManager& gm = *shell::GameManager::Instance();
    EXPECT_TRUE(gm.MusicOff) << "read back from music.vesk";
    EXPECT_TRUE(gm.SoundOff);
    EXPECT_FALSE(shell::AudioManager::Instance()->IsPlaying("BackgroundMenu"));
    // The track is noted even though music is off and nothing plays. That note is what lets the
    // Music press at the end of this test start the menu's track without loading the scene again.
    EXPECT_EQ(shell::AudioManager::Instance()->currentBackground, "BackgroundMenu") << "remembered for later";
    // Empties the recording, so the count of clicks below covers only the opening of the settings.
    device_.clear();
    openSettings();
    EXPECT_EQ(clicks(), 0) << "sound is off";
    // The old pointer belonged to the panel of the previous engine, so it is fetched again from
    // the new menu.
    s = &settings();
    EXPECT_EQ(spriteOf(s->imgBGMusic.get()), 1);
    EXPECT_EQ(spriteOf(s->imgSound.get()), 3);

    press(button("Panels/SettingUI/Card/Music"));
    EXPECT_TRUE(shell::AudioManager::Instance()->IsPlaying("BackgroundMenu")) << "music on plays the menu's again";
    EXPECT_EQ(spriteOf(s->imgBGMusic.get()), 0);
}

TEST_F(MenuSceneTest, OpeningTheSettingsShowsTheSwitchesAsTheyStandNow) {
    loadMenu();
    openSettings();
    press(button("Panels/SettingUI/Card/Close"));
    frames(20);
    // Goes straight to the manager while the panel is closed, so no button of the panel can
    // refresh its picture. Only reading the switch again on opening turns sprite 2 into 3.
    shell::GameManager::Instance()->OnOffSound();  // switched elsewhere (a level's pause panel)
    openSettings();
    EXPECT_EQ(spriteOf(settings().imgSound.get()), 3);
}

TEST_F(MenuSceneTest, TheInfoButtonShowsTheCardWithTheGamesNameAndVersionAndQuitAsksTheAppToEnd) {
    loadMenu();
    openSettings();
    GameObject* info = find("Panels/InfoUI");
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->activeSelf());
    press(button("Panels/SettingUI/Card/Info"));
    frames(20);
    EXPECT_TRUE(info->activeSelf());
    EXPECT_EQ(find("Panels/InfoUI/Card/Title")->getComponent<ui::Label>()->text(), "Bowfall");
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // the prefix; the number after it may change without touching the test.
    EXPECT_EQ(find("Panels/InfoUI/Card/Version")->getComponent<ui::Label>()->text().rfind("Version ", 0), 0u);
    press(button("Panels/InfoUI/Card/Close"));
    frames(20);
    EXPECT_FALSE(info->activeSelf());
    EXPECT_TRUE(GameUI::Instance()->SettingUI->activeSelf()) << "back on the settings";

    // Checked before the press, so that the request seen afterwards is known to come from the Quit
    // button and not from opening or closing the panels.
    EXPECT_FALSE(quit_.requested());
    press(button("Panels/SettingUI/Card/Quit"));
    EXPECT_TRUE(quit_.requested());
    EXPECT_EQ(quit_.status(), 0);
}

TEST_F(MenuSceneTest, TheDetailsPlayOfLevelOneStartsItAndTheLoadingSilencesTheMenu) {
    loadMenu();
    press(button("Home/playerUI/Play"));
    frames(20);
    auto* map = GameUI::Instance()->LoadCampaignUI->getComponent<campaign::LoadLevelController>();
    ASSERT_NE(map, nullptr);
    // The array counts from zero, so entry 0 is level one. Its button opens the details panel, and
    // the level starts only from the Play button on that panel's card, not from the one on the
    // home view.
    press(map->arrLevel.at(0)->getComponent<ui::Button>());
    frames(20);
    Transform* play = map->pnlDetailLevel->transform().find("Card/ArrowBoxUI/Play");
    ASSERT_NE(play, nullptr);
    const auto heard = press(play->gameObject().getComponent<ui::Button>());
    // The recording covers the press itself, so the menu's music has to stop as the loading
    // begins, before the frames below are stepped.
    EXPECT_NE(std::find(heard.begin(), heard.end(), "stop:BackgroundMenu"), heard.end()) << "loading silences";
    // Loading takes an unfixed number of frames, so this steps one at a time and stops as soon as
    // level 1 is active. The limit of 200 keeps a load that never ends from hanging the test; the
    // check after the loop then fails.
    for (int i = 0; i < 200 && engine_->scenes().activeBuildIndex() != content::kLevel1SceneIndex; ++i) frames(1);
    EXPECT_EQ(engine_->scenes().activeBuildIndex(), content::kLevel1SceneIndex);
}

TEST_F(MenuSceneTest, ThePurseHeaderFollowsThePurse) {
    loadMenu();
    economy::Currency* purse = economy::Currency::Instance();
    ASSERT_NE(purse, nullptr);
    const auto shown = [this](const char* path) { return find(path)->getComponent<ui::Label>()->text(); };
    // Compared with the purse's own numbers rather than fixed ones, so the test does not depend on
    // how much a new game starts with.
    EXPECT_EQ(shown("Home/playerUI/HeaderMenuQuest/Gold/Count"), std::to_string(purse->gold));
    EXPECT_EQ(shown("Home/playerUI/HeaderMenuQuest/Gem/Count"), std::to_string(purse->gem));
    purse->AddGold(250);
    purse->AddGem(7);
    // The labels are given one frame to catch up with the purse.
    frames(1);
    EXPECT_EQ(shown("Home/playerUI/HeaderMenuQuest/Gold/Count"), std::to_string(purse->gold));
    EXPECT_EQ(shown("Home/playerUI/HeaderMenuQuest/Gem/Count"), std::to_string(purse->gem));
}

// The menu as it will be with the quest and free-reward screens and the level map: stand-ins
// built by the same scene builder, with badge rules a test sets.
class FullMenuTest : public MenuSceneTest {
protected:
    static constexpr int kFullMenuIndex = 30;

    // The base SetUp has to run first, since it starts the engine the scene is registered with.
    // The scene is also loaded here, so tests of this fixture must not call loadMenu, which would
    // replace it with the shipped menu.
    void SetUp() override {
        MenuSceneTest::SetUp();
        engine_->scenes().registerScene(kFullMenuIndex, "full menu", [this](Engine& e) {
            content::buildMenuScene(e, [this](const content::UiKit& kit, const content::MenuLayout&, GameObject& layer,
                                              GameUI& ui, shell::LevelLoader&) {
                for (auto [field, name] :
                     {std::pair{&GameUI::QuestUI, "QuestUI"}, std::pair{&GameUI::FreeDailyUI, "FreeDailyUI"},
                      std::pair{&GameUI::LoadCampaignUI, "LoadCampaignUI"}}) {
                    GameObject& card = kit.panel(layer, name, {500.0f, 300.0f}, name, kit.theme().text.title);
                    // The kit hands back the inner card; the field needs the card's parent, the
                    // whole panel, because that is what gets shown and hidden.
                    ui.*field = &card.transform().parent()->gameObject();
                }
                ui.updateQuestUI = [this] { ++questUpdates_; };
                ui.setUpLoadCampaignUI = [this] { ++mapSetUps_; };
                // The rules read the fixture's fields when they are called, not when the scene is
                // built, so a test can change a badge while the menu is running.
                return content::HomeBadges{[this] { return questBadge_; }, [this] { return freeBadge_; }};
            });
        });
        engine_->scenes().load(kFullMenuIndex);
        frames(3);
    }

    // The two badges start out different, so a test can see both the hidden and the shown state
    // right after loading.
    bool questBadge_ = false;
    bool freeBadge_ = true;
    int questUpdates_ = 0;
    int mapSetUps_ = 0;
};

TEST_F(FullMenuTest, EachGivenScreenHasItsButtonWhichOpensItAndClicksOnce) {
    struct Case {
        const char* button;
        // A pointer to a member, so the loop can read the matching panel from whichever GameUI is
        // current.
        Ref<GameObject> GameUI::*panel;
    };
    for (const Case& c :
         {Case{"Home/playerUI/Quests", &GameUI::QuestUI}, Case{"Home/playerUI/FreeDaily", &GameUI::FreeDailyUI},
          Case{"Home/playerUI/Play", &GameUI::LoadCampaignUI}}) {
        SCOPED_TRACE(c.button);
        GameUI* ui = GameUI::Instance();
        const auto heard = press(button(c.button));
        EXPECT_EQ(clicks(), 1);
        EXPECT_TRUE(clickFirst(heard));
        frames(20);
        EXPECT_TRUE((ui->*c.panel)->activeSelf());
        EXPECT_FALSE(ui->playerUI->activeSelf());
        (ui->*c.panel)->setActive(false);
        // The loop puts the home view back by hand, so the next case finds its button on screen
        // again.
        ui->playerUI->setActive(true);
    }
    // Counted after the three cases: opening the quests ran its hook once and opening the map ran
    // its own once. A second run, or a run caused by another button, would give 2.
    EXPECT_EQ(questUpdates_, 1);
    EXPECT_EQ(mapSetUps_, 1);
    EXPECT_EQ(engine_->scenes().activeBuildIndex(), kFullMenuIndex) << "play opened the map, loaded no level";
}

TEST_F(FullMenuTest, ABadgeFollowsItsRuleWithinAPollWithoutAskingEveryFrame) {
    GameObject* quests = find("Home/playerUI/Quests/Notif");
    GameObject* free = find("Home/playerUI/FreeDaily/Notif");
    ASSERT_TRUE(quests && free);
    EXPECT_FALSE(quests->activeSelf());
    EXPECT_TRUE(free->activeSelf());

    questBadge_ = true;
    freeBadge_ = false;
    // With the three frames of SetUp this is only the fourth, well short of a quarter of a second,
    // so the badge must still show the old answer. A rule asked every frame would already have
    // changed it.
    frames(1);
    EXPECT_FALSE(quests->activeSelf()) << "not asked again yet";
    frames(15);  // past a quarter of a second
    EXPECT_TRUE(quests->activeSelf());
    EXPECT_FALSE(free->activeSelf());
}

}  // namespace
}  // namespace menutest

namespace menutest {
namespace {

// The names the game can be started with: "menu", its former name "title", and the menu with
// one of its screens open.
TEST_F(MenuSceneTest, TheMenuStartsByItsNameByItsFormerNameAndWithAScreenOpen) {
    content::SceneDirectory directory;
    content::registerCampaignScenes(directory);
    struct Case {
        const char* name;
        bool settingsShown;
        bool infoShown;
    };
    // The part after the colon names the screen to open. For "menu:info" both flags are true,
    // because the info card lies over the settings, which stay open beneath it.
    for (const Case& c : {Case{"menu", false, false}, Case{"title", false, false}, Case{"menu:settings", true, false},
                          Case{"menu:info", true, true}}) {
        SCOPED_TRACE(c.name);
        // A new engine for each name, so a panel opened by the case before cannot be taken for one
        // opened by this launch.
        startApp();
        content::SceneLaunch launch;
        launch.name = c.name;
        ASSERT_TRUE(directory.start(*engine_, launch));
        frames(30);
        EXPECT_EQ(engine_->scenes().activeBuildIndex(), content::kMenuSceneIndex);
        ASSERT_NE(GameUI::Instance(), nullptr);
        EXPECT_EQ(GameUI::Instance()->SettingUI->activeSelf(), c.settingsShown);
        EXPECT_EQ(find("Panels/InfoUI")->activeSelf(), c.infoShown);
        EXPECT_EQ(engine_->find("MenuScreenOpener"), nullptr) << "gone once it has opened its screen";
    }
    // An empty text means the argument is accepted, otherwise it tells what is wrong. This asks
    // only about the name and starts nothing.
    EXPECT_EQ(directory.argumentProblem("menu:settings"), "");
    EXPECT_EQ(directory.argumentProblem("menu:shop"), "");
    EXPECT_NE(directory.argumentProblem("menu:infinity"), "") << "a screen the menu does not have";
}

}  // namespace
}  // namespace menutest

namespace menutest {
namespace {

TEST_F(MenuSceneTest, TheShopButtonOpensTheShopWithThePurseAtItsTopAndItsCloseButtonLeavesIt) {
    loadMenu();
    GameUI* ui = GameUI::Instance();
    ASSERT_TRUE(ui && ui->ShopUI);
    EXPECT_FALSE(ui->ShopUI->activeSelf());
    EXPECT_TRUE(clickFirst(press(button("Home/playerUI/Shop"))));
    frames(20);
    EXPECT_TRUE(ui->ShopUI->activeInHierarchy());
    EXPECT_FALSE(ui->playerUI->activeSelf());
    // The purse header in the card's slot shows the scene's purse.
    GameObject* slot = find("Panels/ShopUI/Card/HeaderSlot");
    ASSERT_NE(slot, nullptr);
    // Collects the labels anywhere below the slot and asks that one of them reads as the gold
    // amount, so the inner layout of the header may change without breaking the test.
    std::vector<ui::Label*> labels;
    slot->getComponentsInChildren<ui::Label>(labels, true);
    const std::string gold = std::to_string(economy::Currency::Instance()->gold);
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [&](ui::Label* l) { return l->text() == gold; }));
    press(button("Panels/ShopUI/Card/Close"));
    frames(20);
    EXPECT_FALSE(ui->ShopUI->activeSelf());
    EXPECT_TRUE(ui->playerUI->activeSelf());
}

}  // namespace
}  // namespace menutest

namespace menutest {
namespace {

TEST_F(MenuSceneTest, TheQuestScreensWayToGoldOpensTheShopOnItsAccessoryTab) {
    loadMenu();
    GameUI* ui = GameUI::Instance();
    press(button("Home/playerUI/Quests"));
    frames(20);
    auto* quests = ui->QuestUI->getComponent<progress::QuestUI>();
    ASSERT_NE(quests, nullptr);
    // Calls the quest screen's method directly instead of pressing a button. It must both close
    // the quests and open the shop, and choose the tab as well.
    quests->GoToGold();
    frames(20);
    EXPECT_FALSE(ui->QuestUI->activeSelf());
    EXPECT_TRUE(ui->ShopUI->activeInHierarchy());
    EXPECT_TRUE(find("Panels/ShopUI/Card/accessoriesUI")->activeInHierarchy());
    // The path has to be spelt exactly like the object's name; with another spelling find gives
    // null and the call on it crashes.
    EXPECT_FALSE(find("Panels/ShopUI/Card/treansureUI")->activeInHierarchy());
}

}  // namespace
}  // namespace menutest
