#pragma once
// The advertisement unit identifiers (one banner shared by both battle modes, one
// interstitial, one per rewarded advertisement) and the period of the reload check,
// as set in assets/ads/ads.json.

#include <string>

namespace ads {

struct RewardedUnitIds {
    std::string rewardTreasure;
    std::string rewardGoldDaily;
    std::string rewardGemDaily;
    std::string rewardx2Spin;
    std::string rewardSpinAgain;
    std::string Rewardx2FinishInfinity;
    std::string RewardReborn;
    std::string Rewardx2FinishCampaign;
    std::string RewardChangeSkill;
};

struct AdSettings {
    std::string bannerUnitId;
    std::string interstitialUnitId;
    RewardedUnitIds rewarded;
    float timeCheckLoadAdsSet = 30.0f;  // real seconds between two reload checks
};

}  // namespace ads
