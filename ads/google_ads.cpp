/*
 * Runs the cycle each advertisement goes through: created, loaded, shown, closed and created anew.
 * Load and show calls pass through ensureStarted, which initialises the service and creates the
 * whole set once. Events bound at creation lead back here: opening a rewarded one stops the sound,
 * earning sets a flag or calls a game manager hook, and closing resumes the music and refills the
 * slot. The replacement is not loaded on closing, so a Load call has to come before the next Show
 * can do anything.
 */
#include "ads/google_ads.h"

#include "platform/ads/ad_service_system.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"

namespace ads {

// No per-frame tick: scene start, outside calls and advertisement events drive everything here.
// The reload period travels in the settings but is not timed by this class.
GoogleAds::GoogleAds(AdSettings settings) : SingleInstance(platform::Tick::None), settings_(std::move(settings)) {}

// Has no effect when a load or show from another manager came first, since started_ then ends the
// call at once.
void GoogleAds::start() { ensureStarted(); }

// Gives true once the advertisements have been set up. A missing service leaves started_ false, so
// every later load or show tries again and picks up a service that appears in the meantime, while
// warnedNoService_ keeps the log to one warning. An object that is not the registered instance
// gets false and creates nothing.
bool GoogleAds::ensureStarted() {
    if (started_) return true;
    if (!isInstance()) return false;
    platform::AdService* service = platform::currentAdService();
    if (service == nullptr) {
        if (!warnedNoService_) platform::Log::warning("ads: no advertising service; no advertisement is shown");
        warnedNoService_ = true;
        return false;
    }
    // Set before the calls below, so that a load or show made from inside one of them would not
    // start the whole set a second time.
    started_ = true;
    // The completion callback is empty because nothing here waits for it; the advertisements are
    // created straight after the call.
    service->initialize([] {});
    RequestInterstitial();
    RequestRewardTreasure();
    RequestRewardGoldDaily();
    RequestRewardGemDaily();
    RequestRewardx2Spin();
    RequestRewardSpinAgain();
    RequestX2FinishInFinity();
    RequestRewardReborn();
    RequestChangeSkill();
    RequestX2FinishCampaign();
    return true;
}

// --- creating -----------------------------------------------------------------

void GoogleAds::RequestInterstitial() {
    platform::AdService* service = platform::currentAdService();
    if (service == nullptr) return;
    interstitial = service->createInterstitial(settings_.interstitialUnitId);
    interstitial->OnAdClosed.add([this] { HandleOnAdClosed(); });
}

// Fills the slot with a new rewarded advertisement and binds its three events. The earned and
// closed handlers differ per reward and so come in as member pointers, while the opening handler
// is shared. The slot is a reference to one of the public members, so assigning it releases the
// advertisement held before. Without a service the slot keeps what it had.
void GoogleAds::requestRewarded(std::unique_ptr<platform::RewardedAd>& slot, const std::string& unitId, Handler earned,
                                Handler closed) {
    platform::AdService* service = platform::currentAdService();
    if (service == nullptr) return;
    // The handlers run only while the advertisement lives, and this component owns it.
    slot = service->createRewarded(unitId);
    // The AdReward argument is ignored: which handler was bound decides what the player gets, not
    // the amount or type the service reports.
    slot->OnUserEarnedReward.add([this, earned](const platform::AdReward&) { (this->*earned)(); });
    slot->OnAdOpening.add([this] { HandleRewardedAdOpening(); });
    slot->OnAdClosed.add([this, closed] { (this->*closed)(); });
}

void GoogleAds::RequestRewardTreasure() {
    requestRewarded(rewardTreasure, settings_.rewarded.rewardTreasure, &GoogleAds::HandleUserEarnedRewardTreasure,
                    &GoogleAds::HandleRewardedTreasureClosed);
}
void GoogleAds::RequestRewardGoldDaily() {
    requestRewarded(rewardGoldDaily, settings_.rewarded.rewardGoldDaily, &GoogleAds::HandleUserEarnedRewardGold,
                    &GoogleAds::HandleRewardedGoldDailyClosed);
}
void GoogleAds::RequestRewardGemDaily() {
    requestRewarded(rewardGemDaily, settings_.rewarded.rewardGemDaily, &GoogleAds::HandleUserEarnedRewardGem,
                    &GoogleAds::HandleRewardedGemDailyClosed);
}
void GoogleAds::RequestRewardx2Spin() {
    requestRewarded(rewardx2Spin, settings_.rewarded.rewardx2Spin, &GoogleAds::HandleUserEarnedRewardx2Spin,
                    &GoogleAds::HandleRewardedX2SpinClosed);
}
void GoogleAds::RequestRewardSpinAgain() {
    requestRewarded(rewardSpinAgain, settings_.rewarded.rewardSpinAgain, &GoogleAds::HandleUserEarnedRewardSpinAgain,
                    &GoogleAds::HandleRewardedSpinAgainClosed);
}
void GoogleAds::RequestX2FinishInFinity() {
    requestRewarded(Rewardx2FinishInfinity, settings_.rewarded.Rewardx2FinishInfinity,
                    &GoogleAds::HandleUserEarnedX2FinishInfinity, &GoogleAds::HandleRewardedFinishIFClosed);
}
void GoogleAds::RequestRewardReborn() {
    requestRewarded(RewardReborn, settings_.rewarded.RewardReborn, &GoogleAds::HandleUserEarnedRewardReborn,
                    &GoogleAds::HandleRewardedRebornClosed);
}
void GoogleAds::RequestChangeSkill() {
    requestRewarded(RewardChangeSkill, settings_.rewarded.RewardChangeSkill, &GoogleAds::HandleUserEarnedChangeSkill,
                    &GoogleAds::HandleRewardedChangeClosed);
}
void GoogleAds::RequestX2FinishCampaign() {
    requestRewarded(Rewardx2FinishCampaign, settings_.rewarded.Rewardx2FinishCampaign,
                    &GoogleAds::HandleUserEarnedX2FinishCampaign, &GoogleAds::HandleRewardedFinishCPClosed);
}

// --- loading and showing --------------------------------------------------------

template <class Ad>
void GoogleAds::load(std::unique_ptr<Ad> GoogleAds::*slot) {
    if (!ensureStarted()) return;
    // There is no check for an advertisement that is already loaded or loading; each call is
    // passed on, so pacing the loads is up to the caller.
    if (const auto& ad = this->*slot) ad->loadAd(platform::AdRequest{});
}

template <class Ad>
void GoogleAds::show(std::unique_ptr<Ad> GoogleAds::*slot) {
    // When this call is the one that sets everything up, the slot holds a freshly created,
    // unloaded advertisement, so the first show displays nothing. The caller is not told.
    if (!ensureStarted()) return;
    if (const auto& ad = this->*slot; ad && ad->isLoaded()) ad->show();
}

void GoogleAds::LoadInterstitialAds() { load(&GoogleAds::interstitial); }
void GoogleAds::LoadRewardTreasureAds() { load(&GoogleAds::rewardTreasure); }
void GoogleAds::LoadRewardGoldDailyAds() { load(&GoogleAds::rewardGoldDaily); }
void GoogleAds::LoadRewardGemDailyAds() { load(&GoogleAds::rewardGemDaily); }
void GoogleAds::LoadRewardX2Spin() { load(&GoogleAds::rewardx2Spin); }
void GoogleAds::LoadRewardSpinAgain() { load(&GoogleAds::rewardSpinAgain); }
void GoogleAds::LoadX2FinishInfinity() { load(&GoogleAds::Rewardx2FinishInfinity); }
void GoogleAds::LoadRebornReward() { load(&GoogleAds::RewardReborn); }
void GoogleAds::LoadX2RewardCampaign() { load(&GoogleAds::Rewardx2FinishCampaign); }
void GoogleAds::LoadRrwardChangeSkill() { load(&GoogleAds::RewardChangeSkill); }

void GoogleAds::ShowInterstitialAds() { show(&GoogleAds::interstitial); }
void GoogleAds::ShowRewardTreasureAds() { show(&GoogleAds::rewardTreasure); }
void GoogleAds::ShowRewardGoldDailyAds() { show(&GoogleAds::rewardGoldDaily); }
void GoogleAds::ShowRewardGemDailyAds() { show(&GoogleAds::rewardGemDaily); }
void GoogleAds::ShowRewardX2Spin() { show(&GoogleAds::rewardx2Spin); }
void GoogleAds::ShowRewardSpinAgain() { show(&GoogleAds::rewardSpinAgain); }
void GoogleAds::ShowX2FinishInfinity() { show(&GoogleAds::Rewardx2FinishInfinity); }
void GoogleAds::ShowRebornReward() { show(&GoogleAds::RewardReborn); }
void GoogleAds::Showx2RewardCampaign() { show(&GoogleAds::Rewardx2FinishCampaign); }
void GoogleAds::ShowChangeSkill() { show(&GoogleAds::RewardChangeSkill); }

// --- events -------------------------------------------------------------------------

void GoogleAds::HandleOnAdClosed() {
    // The closed advertisement is spent; a fresh one waits for the periodic loader.
    if (interstitial) interstitial->destroy();
    // Puts a new object in place of the destroyed one, so that the next load has something to work
    // on. The music is left alone here because opening an interstitial does not stop it.
    RequestInterstitial();
}

// Shared by all the rewarded advertisements. Each of their closed handlers answers it with
// resumeMusic, so a new closed handler must do the same or the music stays off.
void GoogleAds::HandleRewardedAdOpening() {
    if (audioHooks.StopAllSounds) audioHooks.StopAllSounds();
}

void GoogleAds::resumeMusic() {
    if (audioHooks.ResumeCurrentMusic) audioHooks.ResumeCurrentMusic();
}

// Serves the three rewards whose flags live in the game manager. An unset hook is logged as an
// error and not passed over silently, because the player has already earned something; for the
// treasure the line reads "ads: the treasure reward was earned but no game manager takes it".
void GoogleAds::payThroughGameManager(const std::function<void()>& hook, const char* reward) {
    if (hook) {
        hook();
    } else {
        platform::Log::error(std::string("ads: the ") + reward + " reward was earned but no game manager takes it");
    }
}

void GoogleAds::HandleUserEarnedRewardTreasure() { payThroughGameManager(gameManager.SetGotRewardTreasure, "treasure"); }
void GoogleAds::HandleUserEarnedRewardGold() { payThroughGameManager(gameManager.SetGotRewardGoldDaily, "daily gold"); }
void GoogleAds::HandleUserEarnedRewardGem() { payThroughGameManager(gameManager.SetGotRewardGemDaily, "daily gem"); }
// From here down the reward is kept as a flag on this object. The handlers only ever set it, so a
// second reward earned before a screen has cleared the flag leaves it true and the two count as
// one.
void GoogleAds::HandleUserEarnedRewardx2Spin() { GotX2Spin = true; }
void GoogleAds::HandleUserEarnedRewardSpinAgain() { GotSpinAgain = true; }
void GoogleAds::HandleUserEarnedX2FinishInfinity() { GotX2RewardFinishInfinity = true; }
void GoogleAds::HandleUserEarnedRewardReborn() { GotRewardReborn = true; }
void GoogleAds::HandleUserEarnedX2FinishCampaign() { GotX2RewardCampaign = true; }
void GoogleAds::HandleUserEarnedChangeSkill() { GotChangeSkill = true; }

// Each closed handler runs whether or not the reward was earned: the music comes back
// and the spent advertisement is replaced by a fresh, unloaded one.
void GoogleAds::HandleRewardedTreasureClosed() {
    resumeMusic();
    RequestRewardTreasure();
}
void GoogleAds::HandleRewardedGoldDailyClosed() {
    resumeMusic();
    RequestRewardGoldDaily();
}
void GoogleAds::HandleRewardedGemDailyClosed() {
    resumeMusic();
    RequestRewardGemDaily();
}
void GoogleAds::HandleRewardedX2SpinClosed() {
    resumeMusic();
    RequestRewardx2Spin();
}
void GoogleAds::HandleRewardedSpinAgainClosed() {
    resumeMusic();
    RequestRewardSpinAgain();
}
void GoogleAds::HandleRewardedFinishIFClosed() {
    resumeMusic();
    RequestX2FinishInFinity();
}
void GoogleAds::HandleRewardedRebornClosed() {
    resumeMusic();
    RequestRewardReborn();
}
void GoogleAds::HandleRewardedFinishCPClosed() {
    resumeMusic();
    RequestX2FinishCampaign();
}
void GoogleAds::HandleRewardedChangeClosed() {
    resumeMusic();
    RequestChangeSkill();
}

}  // namespace ads
