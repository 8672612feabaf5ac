#pragma once
// The app-wide advertising controller. It owns the interstitial and the nine rewarded
// advertisements, creates each again after it closes, stops the sound while a rewarded
// one plays and resumes the music afterwards, and records which reward the player has
// earned. The screens that offer a reward poll those flags, pay, and clear them.

#include "ads/ad_hooks.h"
#include "ads/ad_settings.h"
#include "platform/ads/ad_service.h"
#include "platform/core/single_instance.h"

#include <memory>
#include <string>

namespace ads {

class GoogleAds : public platform::SingleInstance<GoogleAds, platform::InstanceScope::App> {
public:
    explicit GoogleAds(AdSettings settings);

    const AdSettings& settings() const { return settings_; }

    // Wired by the app shell when it builds its managers (see ad_hooks.h).
    AdAudioHooks audioHooks;
    GameManagerRewardHooks gameManager;

    std::unique_ptr<platform::InterstitialAd> interstitial;
    std::unique_ptr<platform::RewardedAd> rewardTreasure;
    std::unique_ptr<platform::RewardedAd> rewardGoldDaily;
    std::unique_ptr<platform::RewardedAd> rewardGemDaily;
    std::unique_ptr<platform::RewardedAd> rewardx2Spin;
    std::unique_ptr<platform::RewardedAd> rewardSpinAgain;
    std::unique_ptr<platform::RewardedAd> Rewardx2FinishInfinity;
    std::unique_ptr<platform::RewardedAd> RewardReborn;
    std::unique_ptr<platform::RewardedAd> Rewardx2FinishCampaign;
    std::unique_ptr<platform::RewardedAd> RewardChangeSkill;

    // Earned-reward flags of the infinity run and the campaign win screen.
    bool GotX2RewardFinishInfinity = false;
    bool GotRewardReborn = false;
    bool GotX2RewardCampaign = false;
    bool GotX2Spin = false;
    bool GotSpinAgain = false;
    bool GotChangeSkill = false;

    // Creating an advertisement does not load it; each replaces the one before.
    void RequestInterstitial();
    void RequestRewardTreasure();
    void RequestRewardGoldDaily();
    void RequestRewardGemDaily();
    void RequestRewardx2Spin();
    void RequestRewardSpinAgain();
    void RequestX2FinishInFinity();
    void RequestRewardReborn();
    void RequestChangeSkill();
    void RequestX2FinishCampaign();

    void LoadInterstitialAds();
    void LoadRewardTreasureAds();
    void LoadRewardGoldDailyAds();
    void LoadRewardGemDailyAds();
    void LoadRewardX2Spin();
    void LoadRewardSpinAgain();
    void LoadX2FinishInfinity();
    void LoadRebornReward();
    void LoadX2RewardCampaign();
    void LoadRrwardChangeSkill();

    // Each shows its advertisement if it is loaded and otherwise does nothing.
    void ShowInterstitialAds();
    void ShowRewardTreasureAds();
    void ShowRewardGoldDailyAds();
    void ShowRewardGemDailyAds();
    void ShowRewardX2Spin();
    void ShowRewardSpinAgain();
    void ShowX2FinishInfinity();
    void ShowRebornReward();
    void Showx2RewardCampaign();
    void ShowChangeSkill();

    // Event handlers.
    void HandleOnAdClosed();
    void HandleRewardedAdOpening();
    void HandleUserEarnedRewardTreasure();
    void HandleRewardedTreasureClosed();
    void HandleUserEarnedRewardGold();
    void HandleRewardedGoldDailyClosed();
    void HandleUserEarnedRewardGem();
    void HandleRewardedGemDailyClosed();
    void HandleUserEarnedRewardx2Spin();
    void HandleRewardedX2SpinClosed();
    void HandleUserEarnedRewardSpinAgain();
    void HandleRewardedSpinAgainClosed();
    void HandleUserEarnedX2FinishInfinity();
    void HandleRewardedFinishIFClosed();
    void HandleUserEarnedRewardReborn();
    void HandleRewardedRebornClosed();
    void HandleUserEarnedX2FinishCampaign();
    void HandleRewardedFinishCPClosed();
    void HandleUserEarnedChangeSkill();
    void HandleRewardedChangeClosed();

    void start() override;

private:
    using Handler = void (GoogleAds::*)();

    // The service is initialised and every advertisement created at scene start, or at
    // the first load or show asked for before that (another manager's scene start may
    // come first), so no request ever finds its advertisement missing.
    bool ensureStarted();
    void requestRewarded(std::unique_ptr<platform::RewardedAd>& slot, const std::string& unitId, Handler earned,
                         Handler closed);
    // The slot is read only after ensureStarted(), which may be what fills it.
    template <class Ad>
    void load(std::unique_ptr<Ad> GoogleAds::*slot);
    template <class Ad>
    void show(std::unique_ptr<Ad> GoogleAds::*slot);
    void resumeMusic();
    void payThroughGameManager(const std::function<void()>& hook, const char* reward);

    AdSettings settings_;
    bool started_ = false;
    bool warnedNoService_ = false;
};

}  // namespace ads
