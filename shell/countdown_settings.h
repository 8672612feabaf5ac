#pragma once
// The reload values of the game manager's real-time count-downs, in seconds, and the
// length of a daily period in hours (assets/shell/countdowns.json).

namespace shell {

struct CountdownSettings {
    float timeCheckLoadAdsSet = 30.0f;
    float timeLoadInterstitialAdsSet = 90.0f;
    float timeLoadRewardTreasureAdsSet = 600.0f;
    float timeLoadRewardGoldDailyAdsSet = 300.0f;
    float timeLoadRewardGemDailyAdsSet = 300.0f;
    float timeResetAccessoryShopSet = 1800.0f;
    float timeResetDaily = 24.0f;
};

}  // namespace shell
