/*
 * Lets a test check which advertisement events fired and in what order. Handlers added by watch
 * append words to one shared list, which count reads and take empties.
 */
#pragma once
// Records the events an advertisement fires, in order, as short words.

#include "platform/ads/banner_view.h"
#include "platform/ads/rewarded_ad.h"

#include <algorithm>
#include <string>
#include <vector>

namespace adstest {

struct AdEventLog {
    std::vector<std::string> events;

    // The handlers keep a pointer to this log, so it must stay in place and outlive any event the
    // ad may still fire.
    void watch(platform::FullScreenAd& ad) {
        ad.OnAdLoaded.add([this] { events.push_back("loaded"); });
        ad.OnAdFailedToLoad.add([this](const platform::AdError&) { events.push_back("failed"); });
        ad.OnAdOpening.add([this] { events.push_back("opening"); });
        ad.OnAdClosed.add([this] { events.push_back("closed"); });
    }
    void watch(platform::RewardedAd& ad) {
        // The cast selects the base overload; without it this function would call itself
        // endlessly.
        watch(static_cast<platform::FullScreenAd&>(ad));
        ad.OnUserEarnedReward.add([this](const platform::AdReward&) { events.push_back("earned"); });
    }
    void watch(platform::BannerView& banner) {
        banner.OnAdLoaded.add([this] { events.push_back("loaded"); });
        banner.OnAdFailedToLoad.add([this](const platform::AdError&) { events.push_back("failed"); });
    }
    long count(const std::string& event) const { return std::count(events.begin(), events.end(), event); }
    std::vector<std::string> take() {
        std::vector<std::string> taken;
        // Swapping leaves the list empty, so the next take returns only later events.
        taken.swap(events);
        return taken;
    }
};

}  // namespace adstest
