#pragma once
// The infinity battle scene's banner at the bottom of the screen: requested when the
// scene starts, destroyed when the player leaves the run. It also goes when this
// component does, so a banner never outlives its battle scene.

#include "platform/ads/banner_view.h"
#include "platform/core/component.h"

#include <memory>
#include <string>

namespace ads {

class AdmobBanner : public platform::Component {
public:
    // An empty unit identifier takes the banner unit of the advertising settings.
    explicit AdmobBanner(std::string bannerUnitId = {});

    std::unique_ptr<platform::BannerView> bannerView;

    // Creates and loads the bottom smart banner, replacing one already there.
    void RequestBannerAdmobs();
    // Destroys the banner if there is one.
    void DestroyAds();

    void start() override;
    void onDestroy() override;

private:
    std::string unitId_;
};

}  // namespace ads
