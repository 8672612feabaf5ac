#pragma once
// What the game manager asks of the advertising controller: is an advertisement loaded,
// load it, show the interstitial. The controller publishes an implementation in the
// registry; without one the game manager simply asks nothing.

namespace shell {

// The advertisements the game manager keeps loaded.
enum class AdUnit {
    Interstitial,
    RewardTreasure,
    RewardGoldDaily,
    RewardGemDaily,
    RewardReborn,
    RewardX2Spin,
    RewardSpinAgain,
    X2FinishInfinity,
    ChangeSkill,
};

class AdRequests {
public:
    virtual ~AdRequests() = default;
    virtual bool IsLoaded(AdUnit unit) const = 0;
    virtual void Load(AdUnit unit) = 0;
    // Shows the interstitial if one is loaded.
    virtual void ShowInterstitialAds() = 0;
};

}  // namespace shell
