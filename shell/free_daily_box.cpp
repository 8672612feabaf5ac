/*
 * Runs a free-reward box over counters and flags that live in the game manager, reached through
 * the member pointers of a FreeBoxKind. Each frame the box reads that state and picks its button;
 * ShowAds starts the advertisement, and GetReward pays once the earned flag is set, then clears it
 * and restarts the cool-down. The box keeps no progress of its own, so a new one picks up where
 * the state stands.
 */
#include "shell/free_daily_box.h"

#include "ads/google_ads.h"
#include "economy/currency.h"
#include "persistence/save_transaction.h"
#include "platform/core/game_object.h"
#include "platform/ui/label.h"
#include "platform/ui/text_format.h"
#include "shell/daily_ads_controller.h"
#include "shell/free_quest_daily_controller.h"
#include "shell/game_manager.h"

namespace shell {

namespace {

// Filled by position, so the entries must follow the field order of FreeBoxKind. Two int or two
// bool members swapped would still compile.
const FreeBoxKind kGoldBox{&GameManager::timeGotGoldDaily,     &GameManager::IsRewardGoldDailyLoaded,
                           &GameManager::IsGotRewardGoldDaily, &GameManager::timeLoadRewardGoldDaily,
                           &GameManager::UpTimegetDailyGold,   &ads::GoogleAds::ShowRewardGoldDailyAds,
                           &ads::GoogleAds::rewardGoldDaily,   &economy::Currency::AddGold};
const FreeBoxKind kGemBox{&GameManager::timeGotGemDaily,     &GameManager::IsRewardGemDailyLoaded,
                          &GameManager::IsGotRewardGemDaily, &GameManager::timeLoadRewardGemDaily,
                          &GameManager::UpTimeGetDailyGem,   &ads::GoogleAds::ShowRewardGemDailyAds,
                          &ads::GoogleAds::rewardGemDaily,   &economy::Currency::AddGem};

}  // namespace

// Only a reference to the kind is kept, so it must outlive the box; the two kinds above last for
// the whole program.
FreeDailyBox::FreeDailyBox(const FreeBoxKind& kind) : Component(platform::Tick::Update), kind_(kind) {}

FreeGoldDailyController::FreeGoldDailyController() : FreeDailyBox(kGoldBox) {}

FreeGemDailyController::FreeGemDailyController() : FreeDailyBox(kGemBox) {}

void FreeDailyBox::start() {
    gameManager = GameManager::Instance();
    currency = economy::Currency::Instance();
    googleAds = ads::GoogleAds::Instance();
    if (!daillyAdsController) daillyAdsController = gameObject().getComponent<DailyAdsController>();
    if (platform::ui::Label* count = txtCountReward.get()) count->setText(platform::ui::formatQuantity(countReward));
    // refreshButtons replaces this choice at once when there is a game manager; without one it
    // returns early and the watch button stays.
    if (DailyAdsController* buttons = daillyAdsController.get()) buttons->ShowWatchAds();
    writeCounts();
    refreshButtons();
}

void FreeDailyBox::update() { refreshButtons(); }

void FreeDailyBox::refreshButtons() {
    const GameManager* gm = gameManager.get();
    DailyAdsController* buttons = daillyAdsController.get();
    if (gm == nullptr) return;
    // The dot binds tighter than ->*, so this reads the counter that kind_.taken points to. With
    // maxReward 5, a count of 4 still allows one more reward and 5 is the limit.
    const bool atLimit = gm->*kind_.taken >= maxReward;
    if (buttons != nullptr) {
        if (atLimit) {
            buttons->WasMaxReward();
        } else if (!(gm->*kind_.loaded)) {
            // Tested before the earned flag, so a running cool-down hides the take button even if
            // a reward is waiting. canPayNow asks for both flags to agree with this.
            buttons->ShowTime();
        } else if (gm->*kind_.earned) {
            buttons->ShowGetReward();
        } else {
            buttons->ShowWatchAds();
        }
    }
    if (platform::ui::Label* time = txtTime.get()) {
        time->setText(atLimit ? std::string() : platform::ui::formatCountdown(gm->*kind_.countdown));
    }
}

void FreeDailyBox::writeCounts() {
    const GameManager* gm = gameManager.get();
    if (gm == nullptr) return;
    if (platform::ui::Label* taken = txtGetReward.get()) {
        taken->setText("Remained " + std::to_string(gm->*kind_.taken) + "/" + std::to_string(maxReward));
    }
    platform::GameObject* bonusBox = freeQuestDaily.get();
    if (FreeQuestDailyController* bonus = bonusBox ? bonusBox->getComponent<FreeQuestDailyController>() : nullptr) {
        bonus->writeAdsWatched();
    }
}

void FreeDailyBox::ShowAds() {
    if (ads::GoogleAds* ads = googleAds.get()) (ads->*kind_.showAd)();
}

void FreeDailyBox::GetReward() {
    GameManager* gm = gameManager.get();
    economy::Currency* purse = currency.get();
    // Only an earned reward under the limit is paid: a second press before the buttons have
    // switched (or a press that reaches a hidden button) pays nothing.
    if (gm == nullptr || purse == nullptr || !(gm->*kind_.earned) || gm->*kind_.taken >= maxReward) return;
    {
        // The purse and the day's count land together.
        persistence::SaveTransaction oneCommit;
        (purse->*kind_.pay)(countReward);
        // Clearing this is what makes a second press pay nothing, as the guard above requires it
        // set.
        gm->*kind_.earned = false;
        gm->*kind_.loaded = false;  // the game manager counts the cool-down down from here
        (gm->*kind_.countTaken)(1);
    }
    // Both run after the count has gone up, so the fifth of five rewards switches the box to its
    // limit state right away.
    writeCounts();
    refreshButtons();
}

bool FreeDailyBox::canPayNow() const {
    const GameManager* gm = gameManager.get();
    if (gm == nullptr || gm->*kind_.taken >= maxReward) return false;
    if (gm->*kind_.earned && gm->*kind_.loaded) return true;
    // loaded speaks of the cool-down, not of the advertisement; whether one is ready to watch is
    // asked of the ad object below, which may be null.
    if (!(gm->*kind_.loaded)) return false;
    const ads::GoogleAds* ads = googleAds.get();
    const platform::RewardedAd* ad = ads != nullptr ? (ads->*kind_.ad).get() : nullptr;
    return ad != nullptr && ad->isLoaded();
}

}  // namespace shell
