// The simulated advertising service: fill, load delay, the shown advertisement's
// count-down and close button, event order, and objects that go away mid-way.

#include "ad_event_log.h"

#include "platform/ads/ad_service_system.h"
#include "platform/ads/simulated_ad_service.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using adstest::AdEventLog;
using platform::SimulatedAdService;
using platform::SimulatedAdSettings;
using Events = std::vector<std::string>;

// A zero load delay lets a load finish in the next pump, even one of 0.0 seconds. The two show
// lengths differ so that tests can tell a 5 second interstitial from a 15 second rewarded one.
// fillEvery keeps its default unless a test sets it.
SimulatedAdSettings quickSettings() {
    SimulatedAdSettings settings;
    settings.loadDelaySeconds = 0.0;
    settings.interstitialSeconds = 5.0;
    settings.rewardedSeconds = 15.0;
    return settings;
}

// Loads the ad and pumps until the load has finished.
void loadNow(SimulatedAdService& service, platform::FullScreenAd& ad) {
    // loadAd only starts the load. The pump of exactly the configured delay finishes it and also
    // delivers the loaded or failed event, so callers can read the log straight afterwards.
    ad.loadAd({});
    service.pump(service.settings().loadDelaySeconds);
}

TEST(SimulatedAdService, FillDecidesWhichLoadsOfAUnitSucceed) {
    struct Case {
        int fillEvery;
        std::vector<bool> filled;  // outcome of the first loads, in order
    };
    // With fillEvery at 3, loads 1 and 2 fail and load 3 fills, then 4 and 5 fail and 6 fills. A
    // value of 1 fills every load and 0 fills none.
    const Case cases[] = {
        {1, {true, true, true, true}},
        {0, {false, false, false, false}},
        {3, {false, false, true, false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fillEvery);
        SimulatedAdSettings settings = quickSettings();
        settings.fillEvery = c.fillEvery;
        // A new service for each case starts the count of "unit" from the beginning.
        SimulatedAdService service(settings);
        auto ad = service.createInterstitial("unit");
        AdEventLog log;
        log.watch(*ad);
        for (std::size_t i = 0; i < c.filled.size(); ++i) {
            SCOPED_TRACE(i);
            loadNow(service, *ad);
            EXPECT_EQ(ad->isLoaded(), c.filled[i]);
            EXPECT_EQ(log.take(), Events{c.filled[i] ? "loaded" : "failed"});
            // A filled advertisement has to be used up before the next round, because loadAd does
            // nothing on one that is still loaded and the count would fall behind the table.
            // watchToEnd also closes it, the pump delivers the events of the showing, and take
            // throws them away.
            if (ad->isLoaded()) {
                ad->show();
                ASSERT_TRUE(service.watchToEnd());
                service.pump(0.0);
                log.take();
            }
        }
        // Failed loads count as completed too, so the total equals the number of rounds, not the
        // number of fills.
        EXPECT_EQ(service.loadsCompleted("unit"), static_cast<int>(c.filled.size()));
    }
}

TEST(SimulatedAdService, EveryNthFillIsCountedPerUnit) {
    SimulatedAdSettings settings = quickSettings();
    settings.fillEvery = 2;
    SimulatedAdService service(settings);
    auto first = service.createRewarded("a");
    auto second = service.createRewarded("b");
    loadNow(service, *first);
    loadNow(service, *second);
    // With fillEvery at 2, the first load of each unit fails and the second fills. A count shared
    // between units would make b's first load the second overall and fill it.
    EXPECT_FALSE(first->isLoaded());
    EXPECT_FALSE(second->isLoaded()) << "b's first load is b's own first, whatever a did";
    loadNow(service, *first);
    loadNow(service, *second);
    EXPECT_TRUE(first->isLoaded());
    EXPECT_TRUE(second->isLoaded());

    // A fresh object for the same unit carries on with that unit's count.
    auto third = service.createRewarded("a");
    // This is the third load of "a", and 3 is not a multiple of 2, so it fails. A count kept in
    // the advertisement object would also fail here, but as a first load.
    loadNow(service, *third);
    EXPECT_FALSE(third->isLoaded());
}

TEST(SimulatedAdService, LoadTakesTheDelayInPumpedRealTime) {
    SimulatedAdSettings settings = quickSettings();
    settings.loadDelaySeconds = 2.0;
    SimulatedAdService service(settings);
    auto ad = service.createRewarded("unit");
    AdEventLog log;
    log.watch(*ad);
    ad->loadAd({});
    // Seven pumps of 0.25 make 1.75 of the 2.0 seconds. Quarters are exact in binary, so the
    // eighth pump lands on 2.0 without rounding error.
    for (int i = 0; i < 7; ++i) service.pump(0.25);
    EXPECT_FALSE(ad->isLoaded());
    EXPECT_TRUE(log.events.empty());

    ad->loadAd({});  // asking again while it loads neither restarts nor doubles the load
    // The total is now 2.0 seconds since the first request. Had the second loadAd restarted the
    // delay, the load would not finish before 3.75.
    service.pump(0.25);
    EXPECT_TRUE(ad->isLoaded());
    EXPECT_EQ(log.take(), Events{"loaded"});
    ad->loadAd({});
    service.pump(5.0);
    EXPECT_TRUE(log.events.empty()) << "a loaded advertisement is not loaded again";
    EXPECT_EQ(service.loadsCompleted("unit"), 1);
}

TEST(SimulatedAdService, BrokenFrameTimesDoNotMoveTheClock) {
    SimulatedAdSettings settings = quickSettings();
    settings.loadDelaySeconds = 1.0;
    SimulatedAdService service(settings);
    auto ad = service.createInterstitial("unit");
    ad->loadAd({});
    // Each of these must count as no time at all. An infinite step would finish the load at once,
    // a step of -5 would leave the later 1.0 second short, and a NaN added to the clock would make
    // every later comparison with it false.
    for (double bad : {-5.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        service.pump(bad);
    }
    EXPECT_FALSE(ad->isLoaded());
    service.pump(1.0);
    EXPECT_TRUE(ad->isLoaded());
}

TEST(SimulatedAdService, RewardedWatchedToTheEndPaysOnceThenCloses) {
    SimulatedAdService service(quickSettings());
    auto ad = service.createRewarded("unit");
    AdEventLog log;
    log.watch(*ad);
    loadNow(service, *ad);
    log.take();

    ad->show();
    // The state changes inside show, but the opening event waits in a queue for the next pump. A
    // pump of 0.0 delivers it without moving the count-down.
    EXPECT_TRUE(service.isShowingFullScreenAd());
    EXPECT_FALSE(ad->isLoaded()) << "a shown advertisement is spent";
    service.pump(0.0);
    EXPECT_EQ(log.take(), Events{"opening"});

    // 59 pumps of 0.25 make 14.75 of the 15 seconds, which leaves 0.25 and no reward yet.
    for (int i = 0; i < 59; ++i) service.pump(0.25);
    ASSERT_TRUE(service.showing().has_value());
    EXPECT_FALSE(service.showing()->rewardEarned);
    EXPECT_DOUBLE_EQ(service.showing()->secondsLeft, 0.25);
    EXPECT_TRUE(log.events.empty());

    service.pump(0.25);
    EXPECT_EQ(log.take(), Events{"earned"});
    // Five more seconds pass after the end. The advertisement stays on screen until closeShowing
    // is called, and the reward must not fire again meanwhile.
    for (int i = 0; i < 20; ++i) service.pump(0.25);
    EXPECT_TRUE(log.events.empty()) << "the reward fires once however long the player stays";

    // Closing frees the screen at once, while the closed event again needs a pump to arrive.
    EXPECT_TRUE(service.closeShowing());
    EXPECT_FALSE(service.isShowingFullScreenAd());
    service.pump(0.0);
    EXPECT_EQ(log.take(), Events{"closed"});
    EXPECT_FALSE(ad->isLoaded());
    ad->show();
    service.pump(0.0);
    EXPECT_TRUE(log.events.empty()) << "spent: showing again needs a new load";
}

TEST(SimulatedAdService, RewardedClosedEarlyPaysNothing) {
    SimulatedAdService service(quickSettings());
    auto ad = service.createRewarded("unit");
    AdEventLog log;
    log.watch(*ad);
    loadNow(service, *ad);
    ad->show();
    service.pump(14.0);
    ASSERT_TRUE(service.showing()->canClose) << "a rewarded advertisement may be left at any time";
    EXPECT_TRUE(service.closeShowing());
    // Only 14 of the 15 seconds were watched. A count-down that kept running after the close would
    // reach its end in these 100 seconds and add "earned" to the log.
    service.pump(100.0);
    // The extra parentheses keep the preprocessor from splitting the braced list into several
    // macro arguments at its commas.
    EXPECT_EQ(log.take(), (Events{"loaded", "opening", "closed"}));
}

TEST(SimulatedAdService, InterstitialClosesOnlyAfterItsCountDown) {
    SimulatedAdService service(quickSettings());
    auto ad = service.createInterstitial("unit");
    AdEventLog log;
    log.watch(*ad);
    loadNow(service, *ad);
    ad->show();
    // After 4.5 of 5 seconds closeShowing must refuse, return false and leave the advertisement
    // up. The next 0.5 reaches the end exactly, and that is already enough to close.
    service.pump(4.5);
    EXPECT_FALSE(service.showing()->canClose);
    EXPECT_FALSE(service.closeShowing());
    EXPECT_TRUE(service.isShowingFullScreenAd());
    service.pump(0.5);
    EXPECT_TRUE(service.closeShowing());
    service.pump(0.0);
    EXPECT_EQ(log.take(), (Events{"loaded", "opening", "closed"}));
}

TEST(SimulatedAdService, ShowingNeedsALoadedAdAndAFreeScreen) {
    SimulatedAdService service(quickSettings());
    auto unloaded = service.createRewarded("a");
    auto first = service.createRewarded("b");
    auto second = service.createInterstitial("c");
    AdEventLog log;
    log.watch(*unloaded);
    log.watch(*second);
    // Showing an advertisement that was never loaded has no effect, and with an empty screen both
    // closeShowing and watchToEnd report false.
    unloaded->show();
    EXPECT_FALSE(service.isShowingFullScreenAd());
    EXPECT_FALSE(service.closeShowing());
    EXPECT_FALSE(service.watchToEnd());

    loadNow(service, *first);
    loadNow(service, *second);
    // The loaded event of the second advertisement is dropped here, so an empty log at the end
    // proves that its refused show queued nothing. The first one is not watched, so its own
    // opening does not appear.
    log.take();
    first->show();
    second->show();
    EXPECT_EQ(service.showing()->unitId, "b");
    EXPECT_TRUE(second->isLoaded()) << "the one not shown keeps its load";
    service.pump(0.0);
    EXPECT_TRUE(log.events.empty());
}

TEST(SimulatedAdService, ADestroyedAdvertisementFiresNothingMore) {
    SimulatedAdSettings settings = quickSettings();
    settings.loadDelaySeconds = 1.0;
    SimulatedAdService service(settings);
    auto loading = service.createRewarded("a");
    auto showing = service.createRewarded("b");
    AdEventLog log;
    log.watch(*loading);
    log.watch(*showing);
    loading->loadAd({});
    showing->loadAd({});
    service.pump(1.0);
    log.take();
    loading->loadAd({});  // already loaded: nothing
    showing->show();
    // destroy takes the advertisement off the screen and also drops the event that show had just
    // queued.
    showing->destroy();  // the queued opening must not arrive
    EXPECT_FALSE(service.isShowingFullScreenAd());
    // Letting go of the object is the other way to end an advertisement and has to silence it just
    // the same.
    loading.reset();
    // 20 seconds is longer than the 15 second showing, so a count-down left running would have
    // logged "earned" by now.
    service.pump(20.0);
    EXPECT_TRUE(log.events.empty());
    // Destroying is final: even twice the load delay does not bring the advertisement back.
    showing->loadAd({});
    service.pump(2.0);
    EXPECT_FALSE(showing->isLoaded());
}

// The game replaces an advertisement from inside its own closed handler.
TEST(SimulatedAdService, AHandlerMayReplaceTheAdvertisementThatFiredIt) {
    SimulatedAdService service(quickSettings());
    std::unique_ptr<platform::RewardedAd> ad = service.createRewarded("unit");
    int closedCalls = 0;
    // wire has to be a std::function so that the handler can call it again for the replacement.
    std::function<void()> wire = [&] {
        ad->OnAdClosed.add([&] {
            ++closedCalls;
            // The assignment destroys the advertisement whose OnAdClosed is being fired at that
            // moment, in the middle of the service's pump.
            ad = service.createRewarded("unit");
            wire();
        });
    };
    wire();
    loadNow(service, *ad);
    platform::RewardedAd* first = ad.get();
    ad->show();
    service.watchToEnd();
    service.pump(0.0);
    EXPECT_EQ(closedCalls, 1);
    // The replacement is created before the old object is released, so the two addresses differ.
    // The old pointer is only compared, not followed.
    EXPECT_NE(ad.get(), first);
    EXPECT_FALSE(ad->isLoaded());
    loadNow(service, *ad);
    EXPECT_TRUE(ad->isLoaded());
}

TEST(SimulatedAdService, BannersShowWhileLoadedUntilDestroyed) {
    SimulatedAdSettings settings = quickSettings();
    settings.loadDelaySeconds = 0.5;
    SimulatedAdService service(settings);
    auto banner = service.createBanner("banner", platform::AdSize::SmartBanner, platform::AdPosition::Bottom);
    AdEventLog log;
    log.watch(*banner);
    EXPECT_TRUE(service.visibleBanners().empty());
    banner->loadAd({});
    service.pump(0.25);
    EXPECT_TRUE(service.visibleBanners().empty());
    // Two pumps of 0.25 complete the 0.5 second delay. The banner becomes visible with its load,
    // without any show call.
    service.pump(0.25);
    ASSERT_EQ(service.visibleBanners().size(), 1u);
    EXPECT_EQ(service.visibleBanners()[0].unitId, "banner");
    EXPECT_EQ(service.visibleBanners()[0].position, platform::AdPosition::Bottom);
    EXPECT_EQ(log.take(), Events{"loaded"});
    EXPECT_FALSE(service.isShowingFullScreenAd()) << "a banner does not cover the game";

    banner->destroy();
    EXPECT_TRUE(service.visibleBanners().empty());
    banner->loadAd({});
    service.pump(1.0);
    EXPECT_TRUE(service.visibleBanners().empty()) << "a destroyed banner stays gone";

    auto dropped = service.createBanner("banner", platform::AdSize::SmartBanner, platform::AdPosition::Bottom);
    dropped->loadAd({});
    service.pump(0.5);
    EXPECT_EQ(service.visibleBanners().size(), 1u);
    // Dropping the object removes the banner at once, with no destroy call and no pump.
    dropped.reset();
    EXPECT_TRUE(service.visibleBanners().empty());
}

TEST(SimulatedAdService, InitialisationCompletesOnTheNextPump) {
    SimulatedAdService service(quickSettings());
    int completions = 0;
    service.initialize([&] { ++completions; });
    EXPECT_FALSE(service.isInitialized());
    service.pump(0.0);
    EXPECT_TRUE(service.isInitialized());
    EXPECT_EQ(completions, 1);
    // A second initialize on a service that is already initialised still gets its own callback.
    // The two pumps after it show that the callback runs once, not on each pump.
    service.initialize([&] { ++completions; });
    service.pump(0.0);
    service.pump(0.0);
    EXPECT_EQ(completions, 2);
}

TEST(SimulatedAdService, AdvertisementsOutlivingTheServiceAreInert) {
    // The advertisement is declared outside the block so that the service dies first, while the
    // advertisement is still on screen. The calls afterwards must neither reach the dead service
    // nor report a load.
    std::unique_ptr<platform::RewardedAd> ad;
    {
        SimulatedAdService service(quickSettings());
        ad = service.createRewarded("unit");
        loadNow(service, *ad);
        ad->show();
    }
    EXPECT_FALSE(ad->isLoaded());
    ad->loadAd({});
    ad->show();
    ad->destroy();
}

class AdServiceSystemTest : public testing::Test {
protected:
    // The registry is reached through a static get(), so it is emptied before and after each test
    // to keep a service published by one from showing up in the next.
    void SetUp() override { platform::AppRegistry::get().reset(); }
    void TearDown() override { platform::AppRegistry::get().reset(); }
};

TEST_F(AdServiceSystemTest, PublishesTheServiceAndPumpsItInRealTimeWhilePaused) {
    SimulatedAdSettings settings = quickSettings();
    settings.loadDelaySeconds = 1.0;
    SimulatedAdService service(settings);
    {
        // The inner block ends the engine's life before the service's. Once the engine is gone the
        // service must no longer be published, although it still exists.
        platform::Engine engine;
        engine.addSystem<platform::AdServiceSystem>(engine, service);
        EXPECT_EQ(platform::currentAdService(), &service);

        auto ad = service.createRewarded("unit");
        ad->loadAd({});
        // A time scale of 0 stops game time. Three frames of 0.25 make 0.75 of the 1.0 second
        // delay, and the fourth completes it, so the pump is fed unscaled time.
        engine.setTimeScale(0.0f);
        engine.runFrames(3, 0.25);
        EXPECT_FALSE(ad->isLoaded());
        engine.runFrame(0.25);
        EXPECT_TRUE(ad->isLoaded()) << "load delays run on real time, paused or not";
    }
    EXPECT_EQ(platform::currentAdService(), nullptr);
}

}  // namespace
