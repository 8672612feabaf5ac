/*
 * Creates the bottom smart banner through the current advertising service, starts its loading, and
 * hands ownership to the caller.
 */
#include "ads/bottom_banner.h"

#include "platform/ads/ad_service_system.h"

namespace ads {

std::unique_ptr<platform::BannerView> RequestBottomBanner(const std::string& unitId) {
    platform::AdService* service = platform::currentAdService();
    if (service == nullptr) return nullptr;
    auto banner = service->createBanner(unitId, platform::AdSize::SmartBanner, platform::AdPosition::Bottom);
    banner->loadAd(platform::AdRequest{});
    return banner;
}

}  // namespace ads
