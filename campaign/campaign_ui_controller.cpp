/*
 * Turns button presses into changes on the archer, the currency and the level, then brings labels
 * and buttons back in line. start() resolves the links and copies the two booster counts; from
 * then on those copies decide whether a booster may be used, and each use lowers the copy and
 * passes -1 to the currency. Special-arrow stock is not copied: UpdateArrow asks the currency for
 * it on every call.
 */
#include "campaign/campaign_ui_controller.h"

#include "campaign/campaign_manager.h"
#include "campaign/level_archer.h"
#include "campaign/use_skill_controller.h"
#include "combat/scene_instance.h"
#include "economy/currency.h"
#include "economy/items_manager.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/text_format.h"
#include "shell/audio_manager.h"
#include "shell/game_manager.h"
#include "shell/level_loader.h"
#include "shell/sound_names.h"

#include <string>

namespace campaign {

namespace {
// Booster catalogue indices of the two boosters the level offers.
constexpr int kHealerBooster = 1;
constexpr int kTripleShotBooster = 3;
}  // namespace

LevelArcher* CampaignUIController::player() {
    playerController = combat::sceneInstance<LevelArcher>();
    return playerController;
}

void CampaignUIController::start() {
    currency = economy::Currency::Instance();
    gameManager = shell::GameManager::Instance();
    audioManager = shell::AudioManager::Instance();
    itemsManager = economy::ItemsManager::Instance();
    campaignManager = CampaignManager::Instance();
    player();
    // Without a currency both counts keep their initial 0 and UpdateUI switches the booster
    // buttons off.
    if (currency) {
        Health = currency->healers;
        MultipArrow = currency->tripleShots;
    }
    if (gameManager) {
        showArrowPicture(imgArrow1.get(), gameManager->idArrow1Equip);
        showArrowPicture(imgArrow2.get(), gameManager->idArrow2Equip);
    }
    // These read the links and counts filled in above, so they come last.
    UpdateArrow();
    UpdateUI();
    UpdateCoinHeadShot();
}

// An id with no picture leaves the image as it is.
void CampaignUIController::showArrowPicture(platform::ui::Image* image, int arrowId) const {
    if (!image || arrowId < 0 || arrowId >= static_cast<int>(arrImage.size())) return;
    image->setShape(arrImage[static_cast<std::size_t>(arrowId)]);
}

// Acts only on a real change, since the level controller asks for an end panel every frame once
// the level is over.
void CampaignUIController::show(platform::Ref<platform::GameObject>& object, bool visible) {
    if (platform::GameObject* o = object.get(); o && o->activeSelf() != visible) o->setActive(visible);
}

void CampaignUIController::setInteractable(platform::GameObject* buttonObject, bool on) {
    if (!buttonObject) return;
    if (auto* button = buttonObject->getComponent<platform::ui::Button>()) button->setInteractable(on);
}

void CampaignUIController::startCoolDown(platform::Ref<platform::GameObject>& button) {
    if (!button) return;
    if (auto* coolDown = button->getComponent<UseSkillController>()) coolDown->UseSkill();
}

// With Health at 1 a press takes it to 0, heals the archer, starts the cool-down, and UpdateUI
// then disables the button. The copy is checked first, so a press at 0 spends nothing.
void CampaignUIController::UseHealth() {
    if (Health <= 0) return;
    Health -= 1;
    if (currency) currency->SetCountBooster(kHealerBooster, -1);
    if (LevelArcher* archer = player()) archer->RestoreFullHealth();
    startCoolDown(healthGO);
    UpdateUI();
}

void CampaignUIController::UseMultipArrow() {
    if (MultipArrow <= 0) return;
    MultipArrow -= 1;
    if (currency) currency->SetCountBooster(kTripleShotBooster, -1);
    if (LevelArcher* archer = player()) archer->setIsGotMultiArrow(true);
    startCoolDown(multipArrowGO);
    UpdateUI();
}

// Shared by both arrow buttons: the flag and focus marker come in by reference, so a press flips
// that button's own state. Only switching on passes the equipped id to the level, where UserArrow
// picks the kind.
void CampaignUIController::userArrow(bool& usingArrow, platform::Ref<platform::GameObject>& focus, int equippedId) {
    const bool wasOn = usingArrow;
    usingArrow = !usingArrow;
    if (!wasOn) {
        if (CampaignManager* level = campaignManager.get()) level->UserArrow(equippedId);
        show(focus, true);
    } else {
        // Turning the button off leaves the kind in force until its stock runs out.
        show(focus, false);
    }
}

void CampaignUIController::UserArrow1() {
    userArrow(usingarrow1, focusArrow1, gameManager ? gameManager->idArrow1Equip : 1);
}

void CampaignUIController::UserArrow2() {
    userArrow(usingarrow2, focusArrow2, gameManager ? gameManager->idArrow2Equip : 2);
}

// The time scale belongs to the engine, not to this panel, so DeactivatePauseGameUI has to set it
// back to 1.
void CampaignUIController::ActivatePauseGameUI() {
    show(PauseGameUI, true);
    engine().setTimeScale(0.0f);
}

void CampaignUIController::DeactivatePauseGameUI() {
    show(PauseGameUI, false);
    engine().setTimeScale(1.0f);
}

void CampaignUIController::ActivateWinGameUI() { show(WinGameUI, true); }

void CampaignUIController::ActivateLoseGameUI() { show(LoseGameUI, true); }

// An empty stock disables its button and clears its highlight; a positive one changes only the
// label. Without a game manager ids 1 and 2 are used, and without a currency both stocks count as
// 0.
void CampaignUIController::UpdateArrow() {
    const int id1 = gameManager ? gameManager->idArrow1Equip : 1;
    const int id2 = gameManager ? gameManager->idArrow2Equip : 2;
    const int stock1 = currency ? currency->GetCountArrow(id1) : 0;
    const int stock2 = currency ? currency->GetCountArrow(id2) : 0;
    if (stock1 <= 0) {
        if (btnArrow1) btnArrow1->setInteractable(false);
        if (usingarrow1) {
            usingarrow1 = false;
            show(focusArrow1, false);
        }
    }
    if (stock2 <= 0) {
        if (btnArrow2) btnArrow2->setInteractable(false);
        if (usingarrow2) {
            usingarrow2 = false;
            show(focusArrow2, false);
        }
    }
    if (txtArrow1) txtArrow1->setText(platform::ui::formatQuantity(stock1));
    if (txtArrow2) txtArrow2->setText(platform::ui::formatQuantity(stock2));
}

// Only switches buttons off; a count above 0 leaves their state alone.
void CampaignUIController::UpdateUI() {
    if (Health <= 0) setInteractable(healthGO.get(), false);
    if (MultipArrow <= 0) setInteractable(multipArrowGO.get(), false);
    if (txtHealth) txtHealth->setText(std::to_string(Health));
    if (txtMultipArrow) txtMultipArrow->setText(std::to_string(MultipArrow));
}

void CampaignUIController::UpdateCoinHeadShot() {
    const CampaignManager* level = campaignManager.get();
    if (txtGoldHeadShot && level) txtGoldHeadShot->setText(std::to_string(level->coinHeadshot));
}

void CampaignUIController::LoadLevel(int level) {
    if (CampaignManager* manager = campaignManager.get()) manager->DestroyAds();
    if (shell::LevelLoader* loader = shell::LevelLoader::find(gameObject())) loader->LoadLevel(level);
}

}  // namespace campaign
