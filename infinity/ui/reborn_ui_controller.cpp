/*
 * Runs a timed offer of another life, whose gem and advertisement routes both end in grantLife.
 * SetUp has to run for each new offer, because it refills the countdown, refreshes the price and
 * clears the flag that limits the offer to one grant. The advertisement's reward arrives as a flag
 * on GoogleAds that update polls, while the gem button pays and grants directly. If the countdown
 * runs out, the panel hides and the lose screen opens.
 */
#include "infinity/ui/reborn_ui_controller.h"

#include "ads/google_ads.h"
#include "combat/scene_instance.h"
#include "economy/currency.h"
#include "infinity/run_links.h"
#include "infinity/ui/infinity_ui.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/label.h"
#include "platform/ui/text_format.h"

#include <cmath>
#include <string>

namespace infinity {

void RebornUIController::SetUp() {
    infinityUI = InfinityUI::Instance();
    googleAds = ads::GoogleAds::Instance();
    currency = economy::Currency::Instance();
    timeChooseReborn = timeChooseRebornSet;
    granted_ = false;
    if (txtPrice) txtPrice->setText(platform::ui::formatNumber(price()));
}

float RebornUIController::price() const {
    const InfinityRun* run = combat::sceneInstance<InfinityRun>();
    const int bought = run ? run->timeWasReborn() : 0;
    // With the base of 5 the price is 5 for the first reborn, 25 after one and 125 after two.
    return static_cast<float>(std::pow(static_cast<double>(priceNeedToRebornPerTime), bought + 1));
}

void RebornUIController::grantLife() {
    // The life is given once per offer: a second press, or an advertisement earned after a
    // purchase, finds it given.
    if (granted_) return;
    granted_ = true;
    if (InfinityRun* run = combat::sceneInstance<InfinityRun>()) run->UpdateLife();
}

void RebornUIController::update() {
    if (ads::GoogleAds* ads = googleAds.get(); ads && ads->GotRewardReborn) {
        // Cleared before granting, so one reward is not handled again in the next frame.
        ads->GotRewardReborn = false;
        grantLife();
    }
    if (!gameObject().activeInHierarchy()) return;
    timeChooseReborn -= engine().time().deltaTime;
    if (txtTimeChooseReborn) {
        // Rounded to the nearest second: 4.6 shows 5, and 0 already shows during the last half
        // second.
        txtTimeChooseReborn->setText(std::to_string(static_cast<long long>(std::lround(timeChooseReborn))));
    }
    if (timeChooseReborn < 0.0f) {
        gameObject().setActive(false);
        if (InfinityUI* ui = infinityUI.get()) ui->ActivateLoseGameUI();
    }
}

void RebornUIController::WatchAdsForReborn() {
    if (ads::GoogleAds* ads = googleAds.get()) ads->ShowRebornReward();
}

void RebornUIController::UseGemToReborn() {
    // Tested before the payment; the same test in grantLife comes after the gems are taken, so a
    // second press would be charged for nothing.
    if (granted_) return;
    economy::Currency* purse = currency.get();
    const float p = price();
    if (!purse || static_cast<float>(purse->GetGem()) < p) return;
    timeChooseReborn = timeChooseRebornSet;
    purse->AddGem(-static_cast<int>(p));
    grantLife();
}

void RebornUIController::GetRewardAds() { grantLife(); }

}  // namespace infinity
