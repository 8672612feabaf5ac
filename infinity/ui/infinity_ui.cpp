/*
 * Opens and closes the run's panels and stops or resumes play with them. The offer, information,
 * wheel, pause and finish panels set the time scale to 0, and closing any of the first four sets
 * it back to 1. That scale is one shared value with no count of open panels, so the last call
 * decides it. Panels go through setShown and their controllers through controllerOf at each use,
 * so a missing one is passed over. Picking an ability only starts a countdown, which update
 * finishes by hiding the offer.
 */
#include "infinity/ui/infinity_ui.h"

#include "ads/google_ads.h"
#include "combat/scene_instance.h"
#include "economy/currency.h"
#include "infinity/ui/finish_game_controller.h"
#include "infinity/ui/intro_controller.h"
#include "infinity/ui/lose_game_controller.h"
#include "infinity/ui/lower_hp_controller.h"
#include "infinity/ui/parent_skills.h"
#include "infinity/ui/parent_skills_pause_game.h"
#include "infinity/ui/reborn_ui_controller.h"
#include "infinity/ui/spin.h"
#include "platform/core/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/panel_animator.h"
#include "platform/ui/text_format.h"
#include "shell/audio_manager.h"
#include "shell/game_manager.h"
#include "shell/level_loader.h"
#include "shell/notif_faled.h"
#include "shell/sound_names.h"
#include "shell/stat.h"

#include <string>

namespace infinity {

namespace {

// A missing panel counts as not shown, so callers guarding against a second opening go on, and
// their later steps find nothing to act on.
bool shown(const platform::Ref<platform::GameObject>& panel) {
    const platform::GameObject* o = panel.get();
    return o && o->activeSelf();
}

void setShown(platform::Ref<platform::GameObject>& panel, bool on) {
    // setActive is called only on a real change, so asking for the present state does nothing.
    if (platform::GameObject* o = panel.get(); o && o->activeSelf() != on) o->setActive(on);
}

template <class T>
T* controllerOf(platform::Ref<platform::GameObject>& panel) {
    platform::GameObject* o = panel.get();
    return o ? o->getComponentInChildren<T>(true) : nullptr;
}

void setTimeScale(platform::Engine& engine, float scale) { engine.setTimeScale(scale); }

constexpr const char* kFirstOfferTitle = "Choose your first Ability";
constexpr const char* kNextOfferTitle = "Choose your next Ability";

}  // namespace

// Published in awake, ahead of start, so the run, the archer and the bosses can reach the screens
// through the interface alone.
void InfinityUI::awake() { publishAs<InfinityScreens>(*this); }

void InfinityUI::start() {
    // A run left from a paused panel must not begin with game time stopped.
    setTimeScale(engine(), 1.0f);
    timeCloseGetSkillsUI = timeCloseGetSkillsUISet;
    if (txtGemRerollSkill) txtGemRerollSkill->setText(std::to_string(gemNeedToRerollSkill));
    currency = economy::Currency::Instance();
    gameManager = shell::GameManager::Instance();
    audioManager = shell::AudioManager::Instance();
    googleAds = ads::GoogleAds::Instance();
    // Needs the gameManager link taken above; without it the switches are not drawn.
    drawSwitches();
}

void InfinityUI::update() {
    // Counts down only after DeactivateGetSkillsUI, which has already set the time scale back to
    // 1. The timer is refilled at the end for the next offer.
    if (IsPickedSkill) {
        timeCloseGetSkillsUI -= engine().time().deltaTime;
        if (timeCloseGetSkillsUI <= 0.0f) {
            CloseGetSkillsUI();
            IsPickedSkill = false;
            timeCloseGetSkillsUI = timeCloseGetSkillsUISet;
        }
    }
    // The advertisement reports its reward through this flag, which is polled here and lowered
    // after use so that one viewing gives one new offer. The buttons go, which leaves no second
    // re-roll for this offer.
    if (ads::GoogleAds* ads = googleAds.get(); ads && ads->GotChangeSkill) {
        setShown(GroundButtonsUI, false);
        newOffer();
        ads->GotChangeSkill = false;
        // The offer still awaits a choice, so play is held stopped again after the advertisement.
        setTimeScale(engine(), 0.0f);
    }
}

void InfinityUI::play(std::string_view sound) {
    if (shell::AudioManager* audio = audioManager.get()) audio->Play(sound);
}

void InfinityUI::newOffer() {
    if (parentSkills* list = offerList.get()) list->UpdateUI();
}

// --- the ability offer -----------------------------------------------------------------

void InfinityUI::ActivateGetSkillsUI(bool firstTime) {
    // An offer opened while the last one is still closing must not be hidden by its timer.
    IsPickedSkill = false;
    // Refilled too, since a countdown cut short would otherwise make the next closing shorter.
    timeCloseGetSkillsUI = timeCloseGetSkillsUISet;
    if (txtTitlePickSkill) txtTitlePickSkill->setText(firstTime ? kFirstOfferTitle : kNextOfferTitle);
    // The first offer hides the re-roll buttons; each later one brings them back, even if the
    // previous offer used its re-roll.
    setShown(GroundButtonsUI, !firstTime);
    setTimeScale(engine(), 0.0f);
    setShown(GetSkillsUI, true);
    setShown(pnlChildGetSkillsUI, true);
    newOffer();
    if (auto* animator = controllerOf<platform::ui::PanelAnimator>(GetSkillsUI)) animator->setTrigger("Open");
}

void InfinityUI::DeactivateGetSkillsUI() {
    setTimeScale(engine(), 1.0f);
    if (auto* animator = controllerOf<platform::ui::PanelAnimator>(GetSkillsUI)) animator->setTrigger("Close");
    // The panel stays active so that its Close animation can be seen; update hides it when the
    // countdown ends.
    IsPickedSkill = true;
    if (shell::GameManager* gm = gameManager.get()) gm->ShowInterstitialAds();
}

void InfinityUI::CloseGetSkillsUI() { setShown(GetSkillsUI, false); }

void InfinityUI::UpdateNotifPickedSkill(std::string_view text) {
    if (txtNotifPickedSkill) txtNotifPickedSkill->setText(std::string(text));
}

void InfinityUI::RerollSkillUsedGem() {
    economy::Currency* purse = currency.get();
    // A missing purse is treated like too few gems. Holding exactly the price is enough: at a
    // price of 10, 10 gems pass and 9 do not.
    if (!purse || purse->GetGem() < gemNeedToRerollSkill) {
        IsEnoughtMoney = false;
        CreateNotifFaled();
        return;
    }
    IsEnoughtMoney = true;
    // One re-roll per offer: the buttons stay hidden until ActivateGetSkillsUI shows them for
    // another one.
    setShown(GroundButtonsUI, false);
    newOffer();
    // Paid by adding a negative amount; the test above keeps the balance from falling below zero.
    purse->AddGem(-gemNeedToRerollSkill);
}

void InfinityUI::showAds() {
    if (ads::GoogleAds* ads = googleAds.get()) ads->ShowChangeSkill();
}

void InfinityUI::CreateNotifFaled() {
    // Both the hook and the notice it returns may be missing; the re-roll is still refused, only
    // without a message.
    if (!notifFailed) return;
    shell::NotifFaled* notice = notifFailed();
    if (!notice) return;
    notice->UpdateUI("NOTICE", "Not enought gem", "OK");
    // This notice quotes no price, so the price picture is hidden.
    if (platform::ui::Image* price = notice->imgPrice.get()) price->gameObject().setActive(false);
}

void InfinityUI::ExitNotifFailed() {
    if (shell::NotifFaled* notice = shell::NotifFaled::Instance()) notice->ExitNotif();
}

// --- the stat line and the information panel -------------------------------------------

void InfinityUI::UpdateStatUI(float attackDamage, float critChance, float shield, int level) {
    using platform::ui::formatNumber;
    if (txtAttackDamage) txtAttackDamage->setText(formatNumber(attackDamage));
    if (txtCritChance) txtCritChance->setText(formatNumber(critChance) + "%");
    if (txtCritDamage) txtCritDamage->setText(formatNumber(shield) + "%");
    if (txtLevel) txtLevel->setText("Lv " + std::to_string(level));
}

void InfinityUI::ActivateInforPlayerUI() {
    setTimeScale(engine(), 0.0f);
    setShown(InforPlayerUI, true);
    if (updateInforPlayerUI) updateInforPlayerUI();
}

void InfinityUI::DeactivateInforPlayerUI() {
    setTimeScale(engine(), 1.0f);
    setShown(InforPlayerUI, false);
}

// --- the wheel and the pause screen ------------------------------------------------------

void InfinityUI::ActivateSpinUI() {
    setShown(SpinUI, true);
    // The wheel is prepared afresh at each opening, SetUp first and then its skills.
    if (Spin* wheel = controllerOf<Spin>(SpinUI)) {
        wheel->SetUp();
        wheel->UpdateIdSkill();
    }
    setTimeScale(engine(), 0.0f);
}

void InfinityUI::DeactivateSpinUI() {
    setShown(SpinUI, false);
    setTimeScale(engine(), 1.0f);
}

void InfinityUI::ActivatePauseGame() {
    setTimeScale(engine(), 0.0f);
    setShown(PauseGameUI, true);
    if (parentSkillsPauseGame* list = pauseSkillList.get()) list->UpdateUI();
    if (const InfinityRun* run = combat::sceneInstance<InfinityRun>()) {
        if (txtNameDungeon) txtNameDungeon->setText(run->nameDungeon());
        // Reads as the current wave over the total, such as "3/20" at the third stop point of
        // twenty.
        if (txtWave) txtWave->setText(std::to_string(run->stopPointstt()) + "/" + std::to_string(run->maxWave()));
    }
}

void InfinityUI::DeactivatePauseGame() {
    setTimeScale(engine(), 1.0f);
    // Undoes the list that UpdateUI filled at opening, so the next pause builds it anew from the
    // abilities then owned.
    if (parentSkillsPauseGame* list = pauseSkillList.get()) list->DestroySkils();
    setShown(PauseGameUI, false);
}

// --- flash, entrance bars, boss panels -------------------------------------------------

void InfinityUI::ActivateShowLowHP() {
    setShown(showLowHPUI, true);
    if (auto* flash = controllerOf<LowerHPController>(showLowHPUI)) flash->SetUp();
}

void InfinityUI::DeactivateShowLowHP() { setShown(showLowHPUI, false); }

void InfinityUI::ActivateIntroUI(float timeBetweenDropCamera) {
    setShown(IntrolUI, true);
    if (auto* intro = controllerOf<IntroController>(IntrolUI)) intro->SetUp(timeBetweenDropCamera);
}

void InfinityUI::DeactivateIntroUI() {
    // The bars are not hidden here: the flag tells IntroController that the entrance is ending and
    // leaves the rest to it.
    if (auto* intro = controllerOf<IntroController>(IntrolUI)) intro->IsOnTimeEndIntro = true;
}

platform::Ref<platform::GameObject>& InfinityUI::bossPanel(BossPanel panel) {
    switch (panel) {
        case BossPanel::Viking: return statSVikingUI;
        case BossPanel::SecretMask: return statSecretUI;
        case BossPanel::GodFather15: return statGodFather15UI;
        // Falls to the return below the switch, so the function yields a panel reference on every
        // path.
        case BossPanel::GodFather20: break;
    }
    return statGodFather20UI;
}

void InfinityUI::ActivateStatsBoss(BossPanel panel) { setShown(bossPanel(panel), true); }

void InfinityUI::DeactivateStatsBoss(BossPanel panel) { setShown(bossPanel(panel), false); }

// Null when the panel or its bar is missing, so callers must check before writing to it.
shell::Stat* InfinityUI::bossStat(BossPanel panel) { return controllerOf<shell::Stat>(bossPanel(panel)); }

// --- lose, reborn, finish ---------------------------------------------------------------

void InfinityUI::ActivateLoseGameUI() {
    play(shell::sound_names::Lose);
    // The sound has already played by now, but an open panel is not set up a second time.
    if (shown(loseGameUI)) return;
    setShown(loseGameUI, true);
    if (auto* lose = controllerOf<LoseGameController>(loseGameUI)) lose->SetUp();
}

void InfinityUI::DeactivateLoseGameUI() { setShown(loseGameUI, false); }

void InfinityUI::ActivateRebornUI() {
    if (shown(RebornUI)) return;
    setShown(RebornUI, true);
    if (auto* reborn = controllerOf<RebornUIController>(RebornUI)) reborn->SetUp();
}

void InfinityUI::DeactivateRebornUI() { setShown(RebornUI, false); }

void InfinityUI::ActivateFinishGameUI() {
    play(shell::sound_names::Winning);
    // The run is over: nothing moves behind the reward.
    setTimeScale(engine(), 0.0f);
    // Setup rolls a new reward and reopens the claim, so it must not run again while the panel is
    // up; a repeated call gets only the sound and the stopped time.
    if (shown(FinishGameUI)) return;
    setShown(FinishGameUI, true);
    if (auto* finish = controllerOf<FinishGameController>(FinishGameUI)) finish->Setup();
}

void InfinityUI::DeactivateFinishGameUI() { setShown(FinishGameUI, false); }

// --- switches and leaving ----------------------------------------------------------------

void InfinityUI::drawSwitches() {
    const shell::GameManager* gm = gameManager.get();
    if (!gm) return;
    // The four pictures are in pairs: 0 and 1 for music on and off, 2 and 3 for sound on and off.
    if (imgBGMusic) imgBGMusic->setShape(arrSpriteMusic[gm->MusicOff ? 1 : 0]);
    if (imgSound) imgSound->setShape(arrSpriteMusic[gm->SoundOff ? 3 : 2]);
}

void InfinityUI::OnOffBackgroundMusic() {
    if (shell::GameManager* gm = gameManager.get()) gm->OnOffMusic();
    // Redrawn after the toggle, because the pictures are read back from the manager's flags.
    drawSwitches();
}

void InfinityUI::OnOffSound() {
    if (shell::GameManager* gm = gameManager.get()) gm->OnOffSound();
    drawSwitches();
}

void InfinityUI::LoadLevel(int level) {
    // The banner belongs to this scene, so it is removed before either way of loading starts.
    if (InfinityRun* run = combat::sceneInstance<InfinityRun>()) run->DestroyAds();
    if (shell::LevelLoader* loader = shell::LevelLoader::find(gameObject())) {
        loader->LoadLevel(level);
    } else {
        // With no loader to be found, the scene is loaded directly by the same index.
        engine().scenes().load(level);
    }
}

}  // namespace infinity
