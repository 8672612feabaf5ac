// The desktop look of the simulated service: the full-screen advertisement with its
// count-down and close button, the banner strip, and the game's input held back
// wherever they cover the screen.

#include "ad_event_log.h"

#include "platform/ads/ad_service_system.h"
#include "platform/ads/simulated_ad_overlay.h"
#include "platform/ads/simulated_ad_service.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widgets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using adstest::AdEventLog;
using platform::Vec2;
using Events = std::vector<std::string>;

// A quarter second is an exact binary fraction, so adding up frames brings no rounding error: 60
// frames are exactly 15.0 s, the length of the rewarded advertisement below.
constexpr double kFrame = 0.25;

class AdOverlayTest : public testing::Test {
protected:
    // The registry is cleared first so that nothing registered by an earlier test is found. The
    // service has to exist before the engine, because AdServiceSystem is given a reference to it.
    // With a load delay of zero, a single frame is enough to finish a load.
    void SetUp() override {
        platform::AppRegistry::get().reset();
        platform::SimulatedAdSettings settings;
        settings.loadDelaySeconds = 0.0;
        settings.interstitialSeconds = 5.0;
        settings.rewardedSeconds = 15.0;
        settings.bannerHeight = 100.0f;
        service = std::make_unique<platform::SimulatedAdService>(settings);
        engine = std::make_unique<platform::Engine>();
        engine->addSystem<platform::AdServiceSystem>(*engine, *service);
        platform::ui::UiSystem::ensure(*engine);

        // The game's own screen: a button in the middle of it.
        platform::ui::Canvas& game = platform::ui::createCanvas(*engine, "Game");
        // The button is 300 by 120 around the middle of the screen, so the taps at {640, 360} land
        // on it whenever nothing covers it.
        gameButton = &platform::ui::createButton(game.gameObject(), "Play", platform::ui::Place::centered({300, 120}),
                                                 "Play");
        gameButton->onClick().add([this] { ++gameClicks; });
        overlay = &platform::SimulatedAdOverlay::create(*engine);
        frame();
    }
    // Takes things down in the reverse order of SetUp: the engine holds a system that refers to
    // the service, so the engine must go first.
    void TearDown() override {
        engine.reset();
        service.reset();
        platform::AppRegistry::get().reset();
    }

    void frame(int count = 1) { engine->runFrames(count, kFrame); }
    // Press and release fall in separate frames, so each tap also moves the clock on by 0.5 s.
    // Tests that count seconds have to include it.
    void tap(Vec2 at) {
        engine->input().injectPointerDown(at);
        frame();
        engine->input().injectPointerUp(at);
        frame();
    }
    // Costs one frame, 0.25 s of advertisement time, because the answer is read after the engine
    // has processed the pointer's move.
    bool overUiAt(Vec2 at) {
        engine->input().injectPointerMove(at);
        frame();
        return engine->input().isPointerOverUi();
    }
    Vec2 closeButtonCentre() const {
        return overlay->closeButton()->gameObject().getComponent<platform::ui::RectTransform>()->screenRect().center();
    }
    std::string countdown() const { return overlay->countdownLabel()->text(); }

    // The log is attached before the load starts, and the events recorded up to here are thrown
    // away. What a test takes from the log later therefore begins with the showing.
    std::unique_ptr<platform::RewardedAd> loadedRewarded(AdEventLog& log) {
        auto ad = service->createRewarded("unit/rewarded");
        log.watch(*ad);
        ad->loadAd({});
        frame();
        log.take();
        return ad;
    }

    std::unique_ptr<platform::SimulatedAdService> service;
    std::unique_ptr<platform::Engine> engine;
    // Both pointers refer to objects that live in the engine, so they are valid until TearDown
    // resets it.
    platform::ui::Button* gameButton = nullptr;
    platform::SimulatedAdOverlay* overlay = nullptr;
    int gameClicks = 0;
};

TEST_F(AdOverlayTest, NothingShowsWhileNoAdvertisementDoes) {
    EXPECT_FALSE(overlay->fullScreenVisible());
    EXPECT_FALSE(overlay->bannerVisible(platform::AdPosition::Bottom));
    EXPECT_FALSE(overUiAt({100, 600}));
    tap({640, 360});
    EXPECT_EQ(gameClicks, 1);
}

// Elapsed time is counted in frames from show(). After the first one 14.75 s are left and the
// label still reads 15, so a started second counts as a whole one.
TEST_F(AdOverlayTest, RewardedAdCoversTheGameCountsDownAndPaysWhenWatched) {
    AdEventLog log;
    auto ad = loadedRewarded(log);
    ad->show();
    frame();
    ASSERT_TRUE(overlay->fullScreenVisible());
    EXPECT_EQ(overlay->titleLabel()->text(), "Advertisement");
    EXPECT_EQ(countdown(), "Reward in 15 s");
    platform::DrawList painted;
    // Painting into a draw list shows that the texts reach the drawn output, which reading the
    // labels alone would not prove.
    platform::ui::UiSystem::ensure(*engine).paint(painted);
    std::vector<std::string> texts;
    for (const platform::TextRun& run : painted.texts()) texts.push_back(run.text);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Advertisement"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Reward in 15 s"), texts.end());
    // The middle and points close to three corners, so a panel that falls short of the screen's
    // edges is caught. Each probe uses up one frame.
    for (Vec2 at : {Vec2{640, 360}, Vec2{5, 5}, Vec2{1275, 715}, Vec2{5, 715}}) {
        EXPECT_TRUE(overUiAt(at)) << at.x << "," << at.y;
    }
    tap({640, 360});
    EXPECT_EQ(gameClicks, 0) << "the game's button under the advertisement is out of reach";

    frame(51);  // 14.5 s into it, with the seven frames above
    EXPECT_EQ(countdown(), "Reward in 1 s");
    // Two more frames bring the total to 60, exactly 15.0 s, and the reward is earned while the
    // advertisement is still open.
    frame(2);
    EXPECT_EQ(countdown(), "Reward earned");
    EXPECT_EQ(log.take(), (Events{"opening", "earned"}));

    tap(closeButtonCentre());
    EXPECT_FALSE(overlay->fullScreenVisible());
    EXPECT_FALSE(service->isShowingFullScreenAd());
    frame();  // the closed event arrives with the next frame
    EXPECT_EQ(log.take(), Events{"closed"});
    EXPECT_FALSE(overUiAt({100, 600}));
    tap({640, 360});
    EXPECT_EQ(gameClicks, 1);
}

TEST_F(AdOverlayTest, ClosingARewardedAdEarlyThroughTheButtonPaysNothing) {
    AdEventLog log;
    auto ad = loadedRewarded(log);
    ad->show();
    // Eight frames are 2 s of the 15, and the button already works: a rewarded advertisement can
    // be left early, at the price of the reward.
    frame(8);
    EXPECT_TRUE(overlay->closeButton()->isInteractable());
    tap(closeButtonCentre());
    // Another 25 s pass, well beyond the 15 s mark, so a reward timer still running after the
    // close would show up in the log.
    frame(100);
    EXPECT_EQ(log.take(), (Events{"opening", "closed"}));
    EXPECT_FALSE(overlay->fullScreenVisible());
}

// The early tap comes between 0.25 s and 0.75 s, when the button is still disabled. Twenty more
// frames bring the time to 5.75 s, past the 5 s wait, and the label is then empty. The log was not
// emptied after loading, so "loaded" is part of the expected list.
TEST_F(AdOverlayTest, InterstitialCloseButtonWaitsForItsCountDown) {
    auto ad = service->createInterstitial("unit/interstitial");
    AdEventLog log;
    log.watch(*ad);
    ad->loadAd({});
    frame();
    ad->show();
    frame();
    EXPECT_EQ(countdown(), "Close in 5 s");
    EXPECT_FALSE(overlay->closeButton()->isInteractable());
    tap(closeButtonCentre());
    EXPECT_TRUE(overlay->fullScreenVisible()) << "too early to close";

    frame(20);
    EXPECT_TRUE(overlay->closeButton()->isInteractable());
    EXPECT_EQ(countdown(), "");
    tap(closeButtonCentre());
    EXPECT_FALSE(overlay->fullScreenVisible());
    frame();
    EXPECT_EQ(log.take(), (Events{"loaded", "opening", "closed"}));
}

TEST_F(AdOverlayTest, BannerStripCatchesTapsOnlyWhereItIs) {
    auto banner = service->createBanner("unit/banner", platform::AdSize::SmartBanner, platform::AdPosition::Bottom);
    banner->loadAd({});
    frame(2);
    ASSERT_TRUE(overlay->bannerVisible(platform::AdPosition::Bottom));
    EXPECT_FALSE(overlay->bannerVisible(platform::AdPosition::Top));
    // Screen y grows upwards from the bottom edge. With a banner height of 100, y = 50 lies inside
    // the strip and y = 150 above it.
    EXPECT_TRUE(overUiAt({640, 50}));
    EXPECT_FALSE(overUiAt({640, 150}));
    EXPECT_FALSE(overUiAt({100, 500}));
    tap({640, 360});
    EXPECT_EQ(gameClicks, 1) << "a banner leaves the rest of the screen to the game";

    banner->destroy();
    frame();
    EXPECT_FALSE(overlay->bannerVisible(platform::AdPosition::Bottom));
    EXPECT_FALSE(overUiAt({640, 50}));
}

// The overlay pointer was taken in SetUp, before the scene load. Using it afterwards is valid
// because the overlay stays alive while the scene changes.
TEST_F(AdOverlayTest, OverlayOutlivesSceneLoads) {
    engine->scenes().registerScene(0, "menu", [](platform::Engine&) {});
    ASSERT_TRUE(engine->scenes().load(0));
    frame(2);
    AdEventLog log;
    auto ad = loadedRewarded(log);
    ad->show();
    frame();
    EXPECT_TRUE(overlay->fullScreenVisible());
}

}  // namespace
