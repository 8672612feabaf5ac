/*
 * Drives the free chest box and the gem chest boxes, which both open chests through the panel's
 * TreasureRewardController. The free box keeps no state of its own: its buttons follow two flags
 * of the game manager, and opening a chest clears both. The gem box checks its price first and
 * then leaves the charge to the panel.
 */
#include "content/shop/chest_boxes.h"

#include "ads/google_ads.h"
#include "content/shop/treasure_reward_controller.h"
#include "economy/currency.h"
#include "platform/core/game_object.h"
#include "platform/ui/label.h"
#include "platform/ui/text_format.h"
#include "shell/game_manager.h"

namespace content {

namespace {

// Has a side effect: a hidden panel is switched on and stays on. GemBoxController::open hides it
// again when the panel refuses.
TreasureRewardController* panelOn(platform::GameObject* panel) {
    if (panel == nullptr) return nullptr;
    if (!panel->activeSelf()) panel->setActive(true);
    return panel->getComponent<TreasureRewardController>();
}

}  // namespace

void ChestBoxUI::start() { refresh(); }

void ChestBoxUI::update() { refresh(); }

void ChestBoxUI::refresh() {
    const shell::GameManager* gm = gameManager.get();
    if (gm == nullptr) return;
    // The cool-down comes first: while IsRewardTreasureAdsLoaded is false the time button shows,
    // whatever the reward flag says.
    platform::GameObject* shown = !gm->IsRewardTreasureAdsLoaded ? btnTime.get()
                                  : gm->IsGotRewardTreasure      ? btnOpenTreasure.get()
                                                                 : btnWatchAds.get();
    for (platform::GameObject* button : {btnWatchAds.get(), btnOpenTreasure.get(), btnTime.get()}) {
        // Runs every frame, so setActive is called only on a real change. If the chosen button is
        // not set, the others are still hidden.
        if (button != nullptr && button->activeSelf() != (button == shown)) button->setActive(button == shown);
    }
    if (platform::ui::Label* time = txtTime.get())
        time->setText(platform::ui::formatCountdown(gm->timeLoadRewardTreasureAds));
}

void ChestBoxUI::ShowAdsmob() {
    // Sets no flag here; the open button appears only once IsGotRewardTreasure is true.
    if (ads::GoogleAds* ads = googleAds.get()) ads->ShowRewardTreasureAds();
}

void ChestBoxUI::OpenTreasure() {
    shell::GameManager* gm = gameManager.get();
    // Only an earned reward with the cool-down over opens a chest: a second press before the
    // buttons switch opens nothing.
    if (gm == nullptr || !gm->IsRewardTreasureAdsLoaded || !gm->IsGotRewardTreasure) return;
    TreasureRewardController* panel = panelOn(treasureReward.get());
    if (panel == nullptr || !panel->OpenOneTreasure(idTreasure)) return;
    // Cleared only after the panel has opened the chest, so a refusal leaves the earned reward in
    // place.
    gm->IsRewardTreasureAdsLoaded = false;
    gm->IsGotRewardTreasure = false;
    // Switches the buttons at once instead of at the next update.
    refresh();
}

// The prices are written once, so both must be set before start runs.
void GemBoxController::start() {
    if (platform::ui::Label* one = txtGemNeedOpen1.get()) one->setText(std::to_string(gemNeedOpen1Treasure));
    if (platform::ui::Label* ten = txtGemNeedOpen10.get()) ten->setText(std::to_string(gemNeedOpen10Treasure));
}

bool GemBoxController::CheckGem(bool IsOpenTen) const {
    const economy::Currency* purse = economy::Currency::Instance();
    // Gems equal to the price are enough; a missing purse counts as too few.
    return purse != nullptr && purse->GetGem() >= (IsOpenTen ? gemNeedOpen10Treasure : gemNeedOpen1Treasure);
}

void GemBoxController::OpenOneTreasure() { open(false); }

void GemBoxController::OpenTenTreasure() { open(true); }

void GemBoxController::open(bool ten) {
    // Checked before panelOn, so a player short of gems gets the notice without the panel
    // appearing.
    if (!CheckGem(ten)) {
        CreateNotifFailed();
        return;
    }
    TreasureRewardController* panel = panelOn(TreanSureReward.get());
    if (panel == nullptr) return;
    // The panel charges its own price; it refuses (and says so) when the gems fall short of it.
    const bool opened = ten ? panel->OpenTenTreasure(idTreasure) : panel->OpenOneTreasure(idTreasure);
    if (!opened) {
        // Undoes the switch-on by panelOn, so no empty panel stays behind the notice.
        if (platform::GameObject* p = TreanSureReward.get()) p->setActive(false);
        CreateNotifFailed();
    }
}

void GemBoxController::CreateNotifFailed() {
    if (notifFailed) notifFailed("NOTICE", "Not enought gem", "OK");
}

}  // namespace content
