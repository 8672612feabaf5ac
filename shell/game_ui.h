#pragma once
// The main menu's panel switching. The home view (`playerUI`, with the archer preview in front
// of it) shows when the scene starts; every other panel covers it: opening one hides the home
// view, leaving it shows the home view again. Leaving the quest screen, the shop, the wardrobe,
// the bows, the free rewards and the two play panels asks the game manager for an interstitial
// advertisement; leaving the settings never does. Panels open and close through their panel
// animators (a panel without one simply appears and goes).
//
// The panels are the scene's objects; one the menu does not have yet stays empty and its
// operations do nothing. What a panel refreshes when it opens is handed in by the scene's
// builder as a hook (the quest screen's UpdateUI, the level map's SetUp, the archer preview's
// Setup). The buttons that call these operations make the click sound themselves.

#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/core/link.h"
#include "platform/core/single_instance.h"

#include <functional>

namespace shell {

class AudioManager;
class GameManager;

class GameUI : public platform::SingleInstance<GameUI, platform::InstanceScope::Scene> {
public:
    GameUI() : SingleInstance(platform::Tick::None) {}

    platform::Ref<platform::GameObject> QuestUI;
    platform::Ref<platform::GameObject> ShopUI;
    platform::Ref<platform::GameObject> OutfitUI;
    platform::Ref<platform::GameObject> WeaponUI;
    platform::Ref<platform::GameObject> playerUI;
    platform::Ref<platform::GameObject> FreeDailyUI;
    platform::Ref<platform::GameObject> LoadDungeonUI;   // the infinity run's entry
    platform::Ref<platform::GameObject> LoadCampaignUI;  // the level map
    platform::Ref<platform::GameObject> SettingUI;       // carries a shell::SettingUI

    platform::Link<GameManager> gameManager;
    platform::Link<AudioManager> audioManager;

    // What a panel refreshes as it opens; empty for a panel that has nothing to refresh.
    std::function<void()> updateQuestUI;        // the quest screen's UpdateUI
    std::function<void()> setUpLoadCampaignUI;  // the level map's SetUp
    std::function<void()> setupPlayerPreview;   // the archer preview's Setup (redraws what he wears)
    std::function<void()> updateWeaponUI;       // the bow screen's UpdateUI

    void OpenQuest();
    void ExitQuest();
    void OpenShop();
    void ExitShop();
    void OpenOutfit();
    void ExitOutfit();
    void OpenWeapons();
    void ExitWeapons();
    void OpenFreeDailyUI();
    void ExitFreeDailyUI();
    void OpenLoadDungeon();
    void ExitLoadDungeonUI();
    void OpenLoadCampaignUI();
    void ExitLoadCampaignUI();
    void OpenLoadCampaignUILevel2();
    void OpenSettingUI();
    void ExitSettingUI();

    void start() override;

private:
    // Shows `panel` over the home view.
    void open(platform::Ref<platform::GameObject>& panel);
    // Hides `panel`, shows the home view; with `redraw`, the archer preview is dressed again.
    void exit(platform::Ref<platform::GameObject>& panel, bool redraw, bool interstitial);
};

}  // namespace shell
