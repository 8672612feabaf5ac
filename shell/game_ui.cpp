/*
 * Swaps the menu's home view with one panel at a time. The public Open and Exit methods are thin:
 * each hands its panel to the private open or exit, with flags for redrawing the preview and
 * asking for an advertisement. Hooks that refresh a panel run after it is shown. The manager links
 * are taken in start; without them panels still switch, but no music or advertisement is asked
 * for.
 */
#include "shell/game_ui.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/ui/panel_toggle.h"
#include "shell/audio_manager.h"
#include "shell/game_manager.h"
#include "shell/setting_ui.h"
#include "shell/sound_names.h"

namespace shell {

using platform::GameObject;
using platform::Ref;
using platform::ui::PanelToggle;

void GameUI::start() {
    // A level quit from its pause panel leaves game time stopped; the menu's archer preview
    // idles on game time, so the menu sets it going again.
    engine().setTimeScale(1.0f);
    gameManager = GameManager::Instance();
    audioManager = AudioManager::Instance();
    if (AudioManager* audio = audioManager.get()) audio->PlayBackgroundMusic(sound_names::BackgroundMenu);
    if (GameObject* home = playerUI.get()) PanelToggle::show(*home);
}

void GameUI::open(Ref<GameObject>& panel) {
    GameObject* shown = panel.get();
    // Tested before the home view is hidden; otherwise a missing panel would leave the menu with
    // nothing on screen.
    if (!shown) return;
    // The home view is switched off directly, without a closing animation, while its return in
    // exit goes through PanelToggle.
    if (GameObject* home = playerUI.get()) home->setActive(false);
    PanelToggle::show(*shown);
}

void GameUI::exit(Ref<GameObject>& panel, bool redraw, bool interstitial) {
    GameObject* hidden = panel.get();
    if (!hidden) return;
    PanelToggle::hide(*hidden);
    if (GameObject* home = playerUI.get()) PanelToggle::show(*home);
    // Redrawn once the home view is back, so changes made in the panel show on the archer.
    if (redraw && setupPlayerPreview) setupPlayerPreview();
    if (interstitial) {
        // This is only a request: the game manager ignores it until the gap since the last
        // interstitial has passed.
        if (GameManager* gm = gameManager.get()) gm->ShowInterstitialAds();
    }
}

void GameUI::OpenQuest() {
    // open would ignore a missing panel by itself, but the refresh hook after it would still run;
    // this test stops both.
    if (!QuestUI) return;
    open(QuestUI);
    if (updateQuestUI) updateQuestUI();
}

void GameUI::ExitQuest() { exit(QuestUI, false, true); }

void GameUI::OpenShop() { open(ShopUI); }

void GameUI::ExitShop() { exit(ShopUI, false, true); }

void GameUI::OpenOutfit() { open(OutfitUI); }

void GameUI::ExitOutfit() { exit(OutfitUI, true, true); }

void GameUI::OpenWeapons() {
    if (!WeaponUI) return;
    open(WeaponUI);
    if (updateWeaponUI) updateWeaponUI();
}

void GameUI::ExitWeapons() { exit(WeaponUI, true, true); }

void GameUI::OpenFreeDailyUI() { open(FreeDailyUI); }

void GameUI::ExitFreeDailyUI() { exit(FreeDailyUI, true, true); }

void GameUI::OpenLoadDungeon() { open(LoadDungeonUI); }

void GameUI::ExitLoadDungeonUI() { exit(LoadDungeonUI, true, true); }

void GameUI::OpenLoadCampaignUI() {
    if (!LoadCampaignUI) return;
    open(LoadCampaignUI);
    if (setUpLoadCampaignUI) setUpLoadCampaignUI();
}

void GameUI::ExitLoadCampaignUI() { exit(LoadCampaignUI, true, true); }

// The second map page was never built; its button only clicks.
void GameUI::OpenLoadCampaignUILevel2() { platform::Log::info("next"); }

void GameUI::OpenSettingUI() {
    GameObject* panel = SettingUI.get();
    if (!panel) return;
    open(SettingUI);
    // Runs on each opening. A panel that carries no SettingUI component opens without being set
    // up.
    if (auto* settings = panel->getComponentInChildren<shell::SettingUI>(true)) settings->SetUp();
}

void GameUI::ExitSettingUI() { exit(SettingUI, true, false); }

}  // namespace shell
