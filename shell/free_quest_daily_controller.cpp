/*
 * Decides from the game manager's daily counters whether the bonus can be taken, and swaps the
 * waiting object and the take button to match. canPayNow is the one test behind both the display
 * and the payment, so the two cannot disagree. The taken flag lives in the game manager, which
 * clears it at the daily reset and so locks the bonus again.
 */
#include "shell/free_quest_daily_controller.h"

#include "economy/currency.h"
#include "persistence/save_transaction.h"
#include "platform/core/game_object.h"
#include "platform/ui/label.h"
#include "shell/game_manager.h"

namespace shell {

void FreeQuestDailyController::start() {
    gameManager = GameManager::Instance();
    currency = economy::Currency::Instance();
    // update does not rewrite this text, so it keeps the count read here until writeAdsWatched is
    // called again.
    writeAdsWatched();
    refreshButtons();
}

void FreeQuestDailyController::update() { refreshButtons(); }

int FreeQuestDailyController::adsWatched() const {
    const GameManager* gm = gameManager.get();
    return gm != nullptr ? gm->timeGotGoldDaily + gm->timeGotGemDaily : 0;
}

bool FreeQuestDailyController::canPayNow() const {
    const GameManager* gm = gameManager.get();
    // The count may pass the target: with a target of 5, 3 gold and 2 gem unlock the bonus, and a
    // sixth keeps it unlocked.
    return gm != nullptr && !gm->WasGetDailyReward && adsWatched() >= maxReward;
}

void FreeQuestDailyController::writeAdsWatched() {
    if (platform::ui::Label* text = txtReward.get()) {
        text->setText("Ads Watched " + std::to_string(adsWatched()) + "/" + std::to_string(maxReward));
    }
}

void FreeQuestDailyController::refreshButtons() {
    if (gameManager.get() == nullptr) return;
    if (canPayNow()) {
        ShowGetReward();
    } else {
        ShowTime();
    }
}

void FreeQuestDailyController::ShowTime() {
    // This runs each frame, so setActive is called only on a real change.
    if (platform::GameObject* wait = btnTime.get(); wait && !wait->activeSelf()) wait->setActive(true);
    if (platform::GameObject* take = btnGetReward.get(); take && take->activeSelf()) take->setActive(false);
}

void FreeQuestDailyController::ShowGetReward() {
    if (platform::GameObject* wait = btnTime.get(); wait && wait->activeSelf()) wait->setActive(false);
    if (platform::GameObject* take = btnGetReward.get(); take && !take->activeSelf()) take->setActive(true);
}

void FreeQuestDailyController::GetReward() {
    GameManager* gm = gameManager.get();
    economy::Currency* purse = currency.get();
    // Once per period: the panel's button pressed twice, or pressed before the target was
    // reached, pays nothing more.
    if (purse == nullptr || !canPayNow()) return;
    {
        // The gems, the gold and the taken flag belong to one commit; saved apart, an interruption
        // could keep the payment but lose the flag, and the bonus could be taken again.
        persistence::SaveTransaction oneCommit;
        purse->AddGem(gemReward);
        purse->AddGold(goldReward);
        // gm needs no null test here, because canPayNow is false without a game manager.
        gm->UpStateGetDailyReward(true);
    }
    ExitDailyRewardUI();
    refreshButtons();
}

void FreeQuestDailyController::ShowDailyRewardUI() {
    if (platform::GameObject* panel = GetDailyRewardUI.get()) panel->setActive(true);
}

void FreeQuestDailyController::ExitDailyRewardUI() {
    if (platform::GameObject* panel = GetDailyRewardUI.get()) panel->setActive(false);
}

}  // namespace shell
