#pragma once
// The advertising service the game shows its advertisements through: banners,
// interstitials and rewarded advertisements. The app publishes one in the registry
// (see AdServiceSystem); the desktop build and the tests use SimulatedAdService.

#include "platform/ads/banner_view.h"
#include "platform/ads/interstitial_ad.h"
#include "platform/ads/rewarded_ad.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {

class AdService {
public:
    virtual ~AdService() = default;

    // Starts the service once; the callback runs (on a later pump) when it is ready.
    // Later calls only add their callback.
    virtual void initialize(std::function<void()> onComplete) = 0;
    virtual bool isInitialized() const = 0;

    virtual std::unique_ptr<BannerView> createBanner(const std::string& unitId, AdSize size, AdPosition position) = 0;
    virtual std::unique_ptr<InterstitialAd> createInterstitial(const std::string& unitId) = 0;
    virtual std::unique_ptr<RewardedAd> createRewarded(const std::string& unitId) = 0;

    // An interstitial or rewarded advertisement covers the screen: the game's own
    // input is blocked meanwhile.
    virtual bool isShowingFullScreenAd() const = 0;

    // Advances the service by real seconds and delivers its pending events, in the
    // order they happened, on the calling (main) thread.
    virtual void pump(double realSeconds) = 0;
};

}  // namespace platform
