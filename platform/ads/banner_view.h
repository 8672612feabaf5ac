#pragma once
// A banner advertisement strip at the edge of the screen. It appears once loaded and
// stays until destroyed (or until this object goes).

#include "platform/ads/ad_event.h"
#include "platform/ads/ad_types.h"

namespace platform {

class BannerView {
public:
    virtual ~BannerView() = default;
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    virtual const std::string& unitId() const = 0;
    virtual void loadAd(const AdRequest& request) = 0;
    virtual bool isLoaded() const = 0;
    // Takes the banner off the screen for good; later loads do nothing.
    virtual void destroy() = 0;

    AdEvent<> OnAdLoaded;
    AdEvent<const AdError&> OnAdFailedToLoad;

protected:
    BannerView() = default;
};

}  // namespace platform
