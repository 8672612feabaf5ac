/*
 * Imitates an advertising service with timers instead of a network. Each advertisement object and
 * the service share one Core, and each advertisement has an AdState that carries its phase and
 * pointers back to the object. Calls on an advertisement change the phase at once but only queue
 * the matching event; pump advances the loads and the showing advertisement, then delivers the
 * queue. The queued events hold weak references, so those of an advertisement that has gone do
 * nothing.
 */
#include "platform/ads/simulated_ad_service.h"

#include "platform/core/log.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <type_traits>

namespace platform {

namespace {

// A load or count-down with this little left has run out: frame times arrive as floats,
// and their sum may fall a hair short of a round delay.
constexpr double kTimeEpsilon = 1e-6;

// A full-screen advertisement goes from Idle through Loading, Loaded and Showing back to Idle, and
// a failed load also returns to Idle. A banner stays in Loaded while it is on screen. Destroyed is
// final, because startLoad accepts only Idle.
enum class Phase { Idle, Loading, Loaded, Showing, Destroyed };

// One advertisement object as the service sees it. The object the game holds points
// here; the back pointers empty when that object goes, which silences its events.
struct AdState {
    AdFormat format = AdFormat::Interstitial;
    std::string unitId;
    AdPosition position = AdPosition::Bottom;
    Phase phase = Phase::Idle;
    // Seconds until the load finishes; it counts down only in the Loading phase.
    double loadLeft = 0.0;
    FullScreenAd* fullScreen = nullptr;
    // Set in addition to fullScreen for a rewarded advertisement, since the reward event exists
    // only on that type.
    RewardedAd* rewarded = nullptr;
    BannerView* banner = nullptr;
};

}  // namespace

// Owned jointly by the service and its advertisements, so an advertisement that outlives the
// service can still call into it; serviceAlive then turns loads and shows into no-ops.
struct SimulatedAdService::Core {
    SimulatedAdSettings settings;
    bool serviceAlive = true;
    bool initializeRequested = false;
    bool initialized = false;
    std::vector<std::function<void()>> initializeCallbacks;
    // Weak, so the list keeps no advertisement alive; its order is the order of creation.
    std::vector<std::weak_ptr<AdState>> ads;
    // Set while an advertisement covers the screen. The data in showing is meaningful only during
    // that time.
    std::shared_ptr<AdState> showingAd;
    Showing showing;
    std::vector<std::function<void()>> pending;
    std::map<std::string, int> loadsByUnit;

    std::shared_ptr<AdState> track(AdFormat format, const std::string& unitId) {
        auto state = std::make_shared<AdState>();
        state->format = format;
        state->unitId = unitId;
        ads.push_back(state);
        return state;
    }

    void startLoad(AdState& state) {
        if (!serviceAlive || state.phase != Phase::Idle) return;
        state.phase = Phase::Loading;
        state.loadLeft = settings.loadDelaySeconds;
    }

    bool fills(const std::string& unitId) {
        // Counts finished loads per unit, failed ones included. With fillEvery at 3, attempts 1
        // and 2 fail and attempt 3 loads; zero or less never fills, and the test before the modulo
        // prevents a division by zero.
        const int attempt = ++loadsByUnit[unitId];
        return settings.fillEvery > 0 && attempt % settings.fillEvery == 0;
    }

    // The phase changes now while the event waits in the queue, so isLoaded may be true before
    // OnAdLoaded arrives.
    void finishLoad(const std::shared_ptr<AdState>& state) {
        const std::weak_ptr<AdState> weak = state;
        if (fills(state->unitId)) {
            state->phase = Phase::Loaded;
            pending.emplace_back([weak] {
                if (auto s = weak.lock()) {
                    if (s->fullScreen) s->fullScreen->OnAdLoaded.invoke();
                    if (s->banner) s->banner->OnAdLoaded.invoke();
                }
            });
        } else {
            // Idle again before the failure is reported, so a handler can ask for a new load
            // straight away.
            state->phase = Phase::Idle;
            pending.emplace_back([weak] {
                const AdError error{3, "No fill"};
                if (auto s = weak.lock()) {
                    if (s->fullScreen) s->fullScreen->OnAdFailedToLoad.invoke(error);
                    if (s->banner) s->banner->OnAdFailedToLoad.invoke(error);
                }
            });
        }
    }

    void show(const std::shared_ptr<AdState>& state) {
        if (!serviceAlive || state->phase != Phase::Loaded) return;
        // The refused advertisement stays Loaded and can be shown later.
        if (showingAd) {
            Log::warning("ads: '" + state->unitId + "' not shown, another advertisement covers the screen");
            return;
        }
        state->phase = Phase::Showing;
        showingAd = state;
        showing = Showing{};
        showing.format = state->format;
        showing.unitId = state->unitId;
        showing.length = state->format == AdFormat::Rewarded ? settings.rewardedSeconds : settings.interstitialSeconds;
        showing.secondsLeft = showing.length;
        const std::weak_ptr<AdState> weak = state;
        // Queued ahead of the updateShowing call below, so the opening event precedes the reward
        // even when the length is zero.
        pending.emplace_back([weak] {
            if (auto s = weak.lock(); s && s->fullScreen) s->fullScreen->OnAdOpening.invoke();
        });
        updateShowing(0.0);  // a zero-length advertisement has run out at once
    }

    void updateShowing(double seconds) {
        if (!showingAd) return;
        showing.secondsLeft = std::max(0.0, showing.secondsLeft - seconds);
        const bool ended = showing.secondsLeft <= kTimeEpsilon;
        // A remainder such as 0.0000005 lies within the tolerance and is set to exactly zero, so
        // the count-down does not show one more second.
        if (ended) showing.secondsLeft = 0.0;
        if (showing.format == AdFormat::Rewarded) {
            showing.canClose = true;
            // Updates go on after the end until the advertisement is closed; the flag keeps the
            // reward from being queued again each time.
            if (ended && !showing.rewardEarned) {
                showing.rewardEarned = true;
                const std::weak_ptr<AdState> weak = showingAd;
                pending.emplace_back([weak] {
                    if (auto s = weak.lock(); s && s->rewarded) s->rewarded->OnUserEarnedReward.invoke(AdReward{"reward", 1.0});
                });
            }
        } else {
            showing.canClose = ended;
        }
    }

    bool close() {
        if (!showingAd || !showing.canClose) return false;
        // Taken before the reset below, which empties showingAd.
        const std::weak_ptr<AdState> weak = showingAd;
        showingAd->phase = Phase::Idle;  // an advertisement is shown once; it needs a new load
        showingAd.reset();
        pending.emplace_back([weak] {
            if (auto s = weak.lock(); s && s->fullScreen) s->fullScreen->OnAdClosed.invoke();
        });
        return true;
    }

    // Clearing the back pointers silences events that are already queued. If this advertisement
    // was showing, the screen is freed without a closed event.
    void destroy(AdState& state) {
        state.phase = Phase::Destroyed;
        state.fullScreen = nullptr;
        state.rewarded = nullptr;
        state.banner = nullptr;
        if (showingAd.get() == &state) showingAd.reset();
    }
};

namespace {

template <class Base>
class SimulatedFullScreenAd final : public Base {
public:
    SimulatedFullScreenAd(std::shared_ptr<SimulatedAdService::Core> core, std::shared_ptr<AdState> state)
        : core_(std::move(core)), state_(std::move(state)) {
        state_->fullScreen = this;
        // Decided at compile time because the interstitial version does not convert to a
        // RewardedAd pointer and would not compile with an ordinary if.
        if constexpr (std::is_same_v<Base, RewardedAd>) state_->rewarded = this;
    }
    // Clears the pointers in the shared state before the object goes, so a delivery still in the
    // queue cannot reach it.
    ~SimulatedFullScreenAd() override { destroy(); }

    const std::string& unitId() const override { return state_->unitId; }
    void loadAd(const AdRequest&) override { core_->startLoad(*state_); }
    bool isLoaded() const override { return state_->phase == Phase::Loaded; }
    void show() override { core_->show(state_); }
    void destroy() override { core_->destroy(*state_); }

private:
    std::shared_ptr<SimulatedAdService::Core> core_;
    std::shared_ptr<AdState> state_;
};

class SimulatedBanner final : public BannerView {
public:
    SimulatedBanner(std::shared_ptr<SimulatedAdService::Core> core, std::shared_ptr<AdState> state)
        : core_(std::move(core)), state_(std::move(state)) {
        state_->banner = this;
    }
    ~SimulatedBanner() override { destroy(); }

    const std::string& unitId() const override { return state_->unitId; }
    void loadAd(const AdRequest&) override { core_->startLoad(*state_); }
    bool isLoaded() const override { return state_->phase == Phase::Loaded; }
    void destroy() override { core_->destroy(*state_); }

private:
    std::shared_ptr<SimulatedAdService::Core> core_;
    std::shared_ptr<AdState> state_;
};

}  // namespace

SimulatedAdService::SimulatedAdService(SimulatedAdSettings settings) : core_(std::make_shared<Core>()) {
    core_->settings = settings;
}

SimulatedAdService::~SimulatedAdService() {
    // Advertisements still held elsewhere stay inert from now on.
    core_->serviceAlive = false;
    core_->showingAd.reset();
    core_->pending.clear();
}

const SimulatedAdSettings& SimulatedAdService::settings() const { return core_->settings; }
// A load under way keeps the delay it started with and a showing advertisement keeps its length;
// the fill rate applies from the next load that finishes.
void SimulatedAdService::setSettings(const SimulatedAdSettings& settings) { core_->settings = settings; }

// Only records the request. The next pump marks the service as initialized and runs the callback,
// which also holds for callbacks added later.
void SimulatedAdService::initialize(std::function<void()> onComplete) {
    core_->initializeRequested = true;
    if (onComplete) core_->initializeCallbacks.push_back(std::move(onComplete));
}

bool SimulatedAdService::isInitialized() const { return core_->initialized; }

std::unique_ptr<BannerView> SimulatedAdService::createBanner(const std::string& unitId, AdSize, AdPosition position) {
    auto state = core_->track(AdFormat::Banner, unitId);
    state->position = position;
    return std::make_unique<SimulatedBanner>(core_, std::move(state));
}

std::unique_ptr<InterstitialAd> SimulatedAdService::createInterstitial(const std::string& unitId) {
    return std::make_unique<SimulatedFullScreenAd<InterstitialAd>>(core_, core_->track(AdFormat::Interstitial, unitId));
}

std::unique_ptr<RewardedAd> SimulatedAdService::createRewarded(const std::string& unitId) {
    return std::make_unique<SimulatedFullScreenAd<RewardedAd>>(core_, core_->track(AdFormat::Rewarded, unitId));
}

bool SimulatedAdService::isShowingFullScreenAd() const { return core_->showingAd != nullptr; }

void SimulatedAdService::pump(double realSeconds) {
    Core& core = *core_;
    // Negative, infinite and NaN times count as zero: the timers stand still, but queued events
    // are still delivered.
    const double seconds = std::isfinite(realSeconds) && realSeconds > 0.0 ? realSeconds : 0.0;

    if (core.initializeRequested && !core.initialized) {
        core.initialized = true;
    }
    if (core.initialized && !core.initializeCallbacks.empty()) {
        for (auto& callback : core.initializeCallbacks) core.pending.push_back(std::move(callback));
        core.initializeCallbacks.clear();
    }

    // Loads that run out in the same pump finish in the order the advertisements were
    // made, so the fill count of every unit is reproducible.
    for (std::size_t i = 0; i < core.ads.size(); ++i) {
        std::shared_ptr<AdState> state = core.ads[i].lock();
        if (!state || state->phase != Phase::Loading) continue;
        // A load started by a handler further down is first counted in the next pump, so even a
        // zero delay does not finish within the same one.
        state->loadLeft -= seconds;
        if (state->loadLeft <= kTimeEpsilon) core.finishLoad(state);
    }
    std::erase_if(core.ads, [](const std::weak_ptr<AdState>& ad) { return ad.expired(); });

    core.updateShowing(seconds);

    // Handlers may load, show, close or replace advertisements; what they cause is
    // delivered with the next pump.
    std::vector<std::function<void()>> due;
    // Handlers add to pending while the loop runs, so the loop works on a separate list; adding to
    // the list being iterated could invalidate it.
    due.swap(core.pending);
    for (const auto& deliver : due) deliver();
}

std::optional<SimulatedAdService::Showing> SimulatedAdService::showing() const {
    if (!core_->showingAd) return std::nullopt;
    return core_->showing;
}

bool SimulatedAdService::closeShowing() { return core_->close(); }

// Takes off all the remaining time, which queues the reward if it has not been earned yet, and
// then closes. The reward therefore comes before the closed event, both with the next pump.
bool SimulatedAdService::watchToEnd() {
    if (!core_->showingAd) return false;
    core_->updateShowing(core_->showing.secondsLeft);
    return core_->close();
}

std::vector<SimulatedAdService::VisibleBanner> SimulatedAdService::visibleBanners() const {
    std::vector<VisibleBanner> banners;
    for (const auto& weak : core_->ads) {
        const auto state = weak.lock();
        if (state && state->format == AdFormat::Banner && state->phase == Phase::Loaded) {
            banners.push_back({state->unitId, state->position});
        }
    }
    return banners;
}

// Includes loads that ended without a fill, because the counter rises before that is decided; a
// load still under way is not counted.
int SimulatedAdService::loadsCompleted(const std::string& unitId) const {
    const auto found = core_->loadsByUnit.find(unitId);
    return found == core_->loadsByUnit.end() ? 0 : found->second;
}

}  // namespace platform
