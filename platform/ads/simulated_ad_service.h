#pragma once
// The game's own advertising service for the desktop build, tests and tools: no network,
// no third party. Loads succeed or fail by the fill setting after the load delay; a shown
// advertisement runs a count-down in real time and is closed by the player (the desktop
// overlay's close button) or by a test. Everything is deterministic: time only moves
// when pump() is given it.

#include "platform/ads/ad_service.h"
#include "platform/ads/simulated_ad_settings.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class SimulatedAdService final : public AdService {
public:
    explicit SimulatedAdService(SimulatedAdSettings settings = {});
    ~SimulatedAdService() override;
    SimulatedAdService(const SimulatedAdService&) = delete;
    SimulatedAdService& operator=(const SimulatedAdService&) = delete;

    const SimulatedAdSettings& settings() const;
    // Applies to loads and shows that start afterwards.
    void setSettings(const SimulatedAdSettings& settings);

    void initialize(std::function<void()> onComplete) override;
    bool isInitialized() const override;
    std::unique_ptr<BannerView> createBanner(const std::string& unitId, AdSize size, AdPosition position) override;
    std::unique_ptr<InterstitialAd> createInterstitial(const std::string& unitId) override;
    std::unique_ptr<RewardedAd> createRewarded(const std::string& unitId) override;
    bool isShowingFullScreenAd() const override;
    void pump(double realSeconds) override;

    // --- the advertisement on screen, for the overlay, tests and tools -------
    struct Showing {
        AdFormat format = AdFormat::Interstitial;
        std::string unitId;
        double length = 0.0;       // seconds the count-down started from
        double secondsLeft = 0.0;  // until it can be closed (interstitial) or pays (rewarded)
        bool rewardEarned = false;
        bool canClose = false;     // a rewarded one always (early closing forfeits the reward)
    };
    std::optional<Showing> showing() const;
    // The close button. False (and nothing happens) when nothing shows or an
    // interstitial's count-down is still running.
    bool closeShowing();
    // Lets the showing advertisement run to its end and closes it (tests, tools).
    // The events arrive with the next pump.
    bool watchToEnd();

    struct VisibleBanner {
        std::string unitId;
        AdPosition position = AdPosition::Bottom;
    };
    // Loaded banners that are on screen, oldest first.
    std::vector<VisibleBanner> visibleBanners() const;

    // How many loads of this unit have finished (filled or not).
    int loadsCompleted(const std::string& unitId) const;

    struct Core;

private:
    std::shared_ptr<Core> core_;
};

}  // namespace platform
