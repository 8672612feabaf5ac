#pragma once
// What interstitial and rewarded advertisements have in common: created for one unit,
// loaded, shown once over the whole screen, then closed. Events arrive on the main
// thread when the service is pumped, never from inside a call on the advertisement.

#include "platform/ads/ad_event.h"
#include "platform/ads/ad_types.h"

namespace platform {

class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;

    virtual const std::string& unitId() const = 0;
    // Ignored while a load is under way or the advertisement is loaded or showing.
    virtual void loadAd(const AdRequest& request) = 0;
    virtual bool isLoaded() const = 0;
    // Shows a loaded advertisement; one that is not loaded (or while another one
    // covers the screen) is not shown and nothing is fired.
    virtual void show() = 0;
    // Drops the advertisement; no event of it fires any more.
    virtual void destroy() = 0;

    AdEvent<> OnAdLoaded;
    AdEvent<const AdError&> OnAdFailedToLoad;
    AdEvent<> OnAdOpening;
    AdEvent<> OnAdClosed;

protected:
    FullScreenAd() = default;
};

}  // namespace platform
