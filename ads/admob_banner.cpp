/*
 * Ties one bottom banner to the life of a scene component: starting requests it, destruction takes
 * it down, and a repeated request replaces the one held.
 */
#include "ads/admob_banner.h"

#include "ads/bottom_banner.h"
#include "ads/google_ads.h"
#include "platform/core/log.h"

namespace ads {

AdmobBanner::AdmobBanner(std::string bannerUnitId)
    : platform::Component(platform::Tick::None), unitId_(std::move(bannerUnitId)) {}

void AdmobBanner::start() { RequestBannerAdmobs(); }

void AdmobBanner::onDestroy() { DestroyAds(); }

void AdmobBanner::RequestBannerAdmobs() {
    DestroyAds();
    std::string unit = unitId_;
    if (unit.empty()) {
        // With no controller instance unit stays empty, which leads to the warning below instead
        // of a request.
        if (const GoogleAds* googleAds = GoogleAds::Instance()) unit = googleAds->settings().bannerUnitId;
    }
    if (unit.empty()) {
        platform::Log::warning("ads: no banner unit identifier; the battle shows no banner");
        return;
    }
    bannerView = RequestBottomBanner(unit);
}

void AdmobBanner::DestroyAds() {
    if (!bannerView) return;
    bannerView->destroy();
    bannerView.reset();
}

}  // namespace ads
