// The app's advertising controller: what it creates at start, what each watch button
// pays (once, and only for a finished watch), the sound around a rewarded
// advertisement, replacing spent advertisements, and surviving scene loads.

#include "ads_fixture.h"

#include "platform/core/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using adstest::AdsFixture;
using adstest::FakeGameManager;
using ads::GoogleAds;
using Sounds = std::vector<std::string>;

// One row describes a rewarded advertisement completely, so the tests can run the same steps over
// all of them. The member pointer reaches the controller's current object even after it has been
// replaced, and flag returns a reference, so a test can both read the flag and clear it.
struct RewardedCase {
    const char* name;
    std::unique_ptr<platform::RewardedAd> GoogleAds::*object;
    void (*load)(GoogleAds&);
    void (*show)(GoogleAds&);
    bool& (*flag)(GoogleAds&, FakeGameManager&);
    const char* unitId;
};

// The first three rows pay through the game manager's flags, the other six through flags on the
// controller itself. A new rewarded advertisement needs a row here, a unit in testAdSettings and,
// if the game manager takes its reward, a hook in wire().
const RewardedCase kRewarded[] = {
    {"treasure", &GoogleAds::rewardTreasure, [](GoogleAds& g) { g.LoadRewardTreasureAds(); }, [](GoogleAds& g) { g.ShowRewardTreasureAds(); },
     [](GoogleAds&, FakeGameManager& gm) -> bool& { return gm.IsGotRewardTreasure; }, "unit/treasure"},
    {"gold daily", &GoogleAds::rewardGoldDaily, [](GoogleAds& g) { g.LoadRewardGoldDailyAds(); }, [](GoogleAds& g) { g.ShowRewardGoldDailyAds(); },
     [](GoogleAds&, FakeGameManager& gm) -> bool& { return gm.IsGotRewardGoldDaily; }, "unit/gold"},
    {"gem daily", &GoogleAds::rewardGemDaily, [](GoogleAds& g) { g.LoadRewardGemDailyAds(); }, [](GoogleAds& g) { g.ShowRewardGemDailyAds(); },
     [](GoogleAds&, FakeGameManager& gm) -> bool& { return gm.IsGotRewardGemDaily; }, "unit/gem"},
    {"x2 spin", &GoogleAds::rewardx2Spin, [](GoogleAds& g) { g.LoadRewardX2Spin(); }, [](GoogleAds& g) { g.ShowRewardX2Spin(); },
     [](GoogleAds& g, FakeGameManager&) -> bool& { return g.GotX2Spin; }, "unit/x2spin"},
    {"spin again", &GoogleAds::rewardSpinAgain, [](GoogleAds& g) { g.LoadRewardSpinAgain(); }, [](GoogleAds& g) { g.ShowRewardSpinAgain(); },
     [](GoogleAds& g, FakeGameManager&) -> bool& { return g.GotSpinAgain; }, "unit/spinagain"},
    {"x2 finish infinity", &GoogleAds::Rewardx2FinishInfinity, [](GoogleAds& g) { g.LoadX2FinishInfinity(); },
     [](GoogleAds& g) { g.ShowX2FinishInfinity(); },
     [](GoogleAds& g, FakeGameManager&) -> bool& { return g.GotX2RewardFinishInfinity; }, "unit/x2infinity"},
    {"reborn", &GoogleAds::RewardReborn, [](GoogleAds& g) { g.LoadRebornReward(); }, [](GoogleAds& g) { g.ShowRebornReward(); },
     [](GoogleAds& g, FakeGameManager&) -> bool& { return g.GotRewardReborn; }, "unit/reborn"},
    {"x2 finish campaign", &GoogleAds::Rewardx2FinishCampaign, [](GoogleAds& g) { g.LoadX2RewardCampaign(); },
     [](GoogleAds& g) { g.Showx2RewardCampaign(); },
     [](GoogleAds& g, FakeGameManager&) -> bool& { return g.GotX2RewardCampaign; }, "unit/x2campaign"},
    {"change skill", &GoogleAds::RewardChangeSkill, [](GoogleAds& g) { g.LoadRrwardChangeSkill(); }, [](GoogleAds& g) { g.ShowChangeSkill(); },
     [](GoogleAds& g, FakeGameManager&) -> bool& { return g.GotChangeSkill; }, "unit/changeskill"},
};

class GoogleAdsTest : public AdsFixture {
protected:
    // The frame lets the controller go through its scene start before the test body runs.
    void SetUp() override {
        AdsFixture::SetUp();
        googleAds = &addGoogleAds();
        frame();
    }

    // Every earned-reward flag, the controller's six and the game manager's three.
    int raisedFlags() {
        // Counting all nine flags lets a test see that the right one was raised and that no other
        // was raised with it.
        int raised = 0;
        for (const RewardedCase& c : kRewarded) raised += c.flag(*googleAds, gameManager) ? 1 : 0;
        return raised;
    }

    GoogleAds* googleAds = nullptr;
};

TEST_F(GoogleAdsTest, StartCreatesEveryAdvertisementForItsUnitWithoutLoadingIt) {
    EXPECT_EQ(GoogleAds::Instance(), googleAds);
    EXPECT_TRUE(service.isInitialized());
    ASSERT_NE(googleAds->interstitial, nullptr);
    EXPECT_EQ(googleAds->interstitial->unitId(), "unit/interstitial");
    for (const RewardedCase& c : kRewarded) {
        SCOPED_TRACE(c.name);
        const auto& ad = googleAds->*c.object;
        ASSERT_NE(ad, nullptr);
        EXPECT_EQ(ad->unitId(), c.unitId);
    }
    // Five seconds are five times the load delay, so a load begun at the start would have finished
    // by now and be seen.
    runSeconds(5.0);
    EXPECT_FALSE(googleAds->interstitial->isLoaded());
    for (const RewardedCase& c : kRewarded) EXPECT_FALSE((googleAds->*c.object)->isLoaded()) << c.name;
    EXPECT_EQ(raisedFlags(), 0);
}

// A load operation wired to the wrong object would pass a check of its own advertisement's
// neighbour, so after each load all nine are looked at and exactly the current row may be loaded.
TEST_F(GoogleAdsTest, EachLoadOperationLoadsItsOwnAdvertisement) {
    for (const RewardedCase& c : kRewarded) {
        SCOPED_TRACE(c.name);
        c.load(*googleAds);
        runSeconds(1.0);
        for (const RewardedCase& other : kRewarded) {
            // Rows are compared by address, which tells them apart without relying on their
            // contents.
            EXPECT_EQ((googleAds->*other.object)->isLoaded(), &other == &c) << other.name;
        }
        // Spend it so the next case starts from nothing loaded.
        c.show(*googleAds);
        // Watching to the end and then running a frame delivers the events, after which the
        // controller holds a new, unloaded object. The flag is lowered too, leaving the next row a
        // clean start.
        service.watchToEnd();
        frame();
        (c.flag)(*googleAds, gameManager) = false;
    }
    EXPECT_FALSE(googleAds->interstitial->isLoaded());
    googleAds->LoadInterstitialAds();
    runSeconds(1.0);
    EXPECT_TRUE(googleAds->interstitial->isLoaded());
}

// The times add up from show(): one frame is 0.25 s, 14.5 s more make 14.75 s, still short of the
// 15 s needed, and the last half second reaches 15.25 s. The advertisement stays open after that
// until closeShowing().
TEST_F(GoogleAdsTest, WatchingARewardedAdToTheEndRaisesItsFlagExactlyOnce) {
    for (const RewardedCase& c : kRewarded) {
        SCOPED_TRACE(c.name);
        c.load(*googleAds);
        runSeconds(1.0);
        // Kept for comparing addresses later and not to be dereferenced after the close, when the
        // controller has put another object in its place.
        const platform::RewardedAd* watched = (googleAds->*c.object).get();

        c.show(*googleAds);
        frame();
        EXPECT_EQ(takeSound(), Sounds{"stop-all"}) << "opening silences the game";
        runSeconds(14.5);
        EXPECT_EQ(raisedFlags(), 0) << "not earned before the end";
        runSeconds(0.5);
        EXPECT_TRUE(c.flag(*googleAds, gameManager));
        EXPECT_EQ(raisedFlags(), 1) << "only its own flag";

        ASSERT_TRUE(service.closeShowing());
        // The closed event is delivered with a frame, and both the music and the replacement
        // depend on it.
        frame();
        EXPECT_EQ(takeSound(), Sounds{"resume-music"});
        const auto& fresh = googleAds->*c.object;
        ASSERT_NE(fresh, nullptr);
        EXPECT_NE(fresh.get(), watched) << "the spent advertisement is replaced";
        EXPECT_EQ(fresh->unitId(), c.unitId);
        EXPECT_FALSE(fresh->isLoaded());

        // The paying screen clears the flag; nothing raises it again without a new watch.
        c.flag(*googleAds, gameManager) = false;
        // The replacement has not been loaded, so this press must do nothing. Thirty seconds are
        // twice the length of a watch, enough for a wrongly started one to pay.
        c.show(*googleAds);
        runSeconds(30.0);
        EXPECT_EQ(raisedFlags(), 0);
        EXPECT_TRUE(takeSound().empty());
    }
}

// The close comes 10 s into the 15. The following 20 s carry the clock past the point where the
// reward would have been earned, so a timer that kept running would raise the flag.
TEST_F(GoogleAdsTest, ClosingARewardedAdEarlyPaysNothingButRestoresTheMusic) {
    for (const RewardedCase& c : kRewarded) {
        SCOPED_TRACE(c.name);
        c.load(*googleAds);
        runSeconds(1.0);
        c.show(*googleAds);
        runSeconds(10.0);
        ASSERT_TRUE(service.closeShowing());
        runSeconds(20.0);
        EXPECT_EQ(raisedFlags(), 0);
        EXPECT_EQ(takeSound(), (Sounds{"stop-all", "resume-music"}));
        EXPECT_FALSE((googleAds->*c.object)->isLoaded());

        // Once a new one has loaded the screen can offer it again, and this time it pays.
        c.load(*googleAds);
        runSeconds(1.0);
        c.show(*googleAds);
        // The full 15 s are needed here; closing before that would repeat the unpaid case above.
        runSeconds(15.0);
        service.closeShowing();
        frame();
        EXPECT_TRUE(c.flag(*googleAds, gameManager));
        c.flag(*googleAds, gameManager) = false;
        // Empties the record, because the next row compares the whole list of sounds exactly.
        takeSound();
    }
}

// One load is pending when the ten buttons are pressed and finishes a second later. A press that
// was remembered and carried out then would open an advertisement, stop the sounds and spend the
// loaded object; the checks after 30 s rule out each of these.
TEST_F(GoogleAdsTest, WatchButtonsWithNothingLoadedDoNothing) {
    void (*shows[])(GoogleAds&) = {
        [](GoogleAds& g) { g.ShowInterstitialAds(); },
        [](GoogleAds& g) { g.ShowRewardTreasureAds(); },
        [](GoogleAds& g) { g.ShowRewardGoldDailyAds(); },
        [](GoogleAds& g) { g.ShowRewardGemDailyAds(); },
        [](GoogleAds& g) { g.ShowRewardX2Spin(); },
        [](GoogleAds& g) { g.ShowRewardSpinAgain(); },
        [](GoogleAds& g) { g.ShowX2FinishInfinity(); },
        [](GoogleAds& g) { g.ShowRebornReward(); },
        [](GoogleAds& g) { g.Showx2RewardCampaign(); },
        [](GoogleAds& g) { g.ShowChangeSkill(); },
    };
    googleAds->LoadRewardTreasureAds();  // still loading while the buttons are pressed
    for (auto show : shows) show(*googleAds);
    runSeconds(30.0);
    EXPECT_FALSE(service.isShowingFullScreenAd());
    EXPECT_TRUE(takeSound().empty());
    EXPECT_EQ(raisedFlags(), 0);
    EXPECT_TRUE(googleAds->rewardTreasure->isLoaded()) << "a press during the load does not spend it";
}

// Runs the cycle twice: load, show and close, then a press on the unloaded replacement that opens
// nothing, then a new load that can be shown. Replacing the object does not start a load, so
// whoever shows interstitials has to ask for one each time.
TEST_F(GoogleAdsTest, InterstitialIsReplacedAfterClosingAndNeedsANewLoad) {
    googleAds->LoadInterstitialAds();
    runSeconds(1.0);
    const platform::InterstitialAd* first = googleAds->interstitial.get();
    googleAds->ShowInterstitialAds();
    runSeconds(5.0);
    ASSERT_TRUE(service.closeShowing());
    frame();
    ASSERT_NE(googleAds->interstitial, nullptr);
    EXPECT_NE(googleAds->interstitial.get(), first);
    EXPECT_EQ(googleAds->interstitial->unitId(), "unit/interstitial");
    EXPECT_TRUE(takeSound().empty()) << "interstitials leave the sound alone";

    googleAds->ShowInterstitialAds();
    frame();
    EXPECT_FALSE(service.isShowingFullScreenAd());
    googleAds->LoadInterstitialAds();
    runSeconds(1.0);
    googleAds->ShowInterstitialAds();
    // No frame is needed here: the service reports the advertisement as showing right after the
    // call.
    EXPECT_TRUE(service.isShowingFullScreenAd());
}

TEST_F(GoogleAdsTest, EarnedRewardWithoutAGameManagerIsReported) {
    // Assigning an empty value removes the hooks that wire() installed. The reward then has no
    // receiver, and the controller must say so in the log instead of calling an empty function.
    googleAds->gameManager = {};
    platform::LogCapture log;
    googleAds->LoadRewardGoldDailyAds();
    runSeconds(1.0);
    googleAds->ShowRewardGoldDailyAds();
    service.watchToEnd();
    frame();
    EXPECT_TRUE(log.contains("daily gold reward was earned but no game manager takes it"));
}

class GoogleAdsFillTest : public AdsFixture {
protected:
    // With a fillEvery of 2 the first load fails and the second is filled. The delay of 3 s leaves
    // room to ask again while a load is still under way.
    static platform::SimulatedAdSettings everySecondLoad() {
        platform::SimulatedAdSettings settings = adstest::testServiceSettings();
        settings.fillEvery = 2;
        settings.loadDelaySeconds = 3.0;
        return settings;
    }
    GoogleAdsFillTest() : AdsFixture(everySecondLoad()) {}
};

// The second request comes at 2 s and the first load ends at 3 s. Had the request restarted it,
// the end would move to 5 s and the completed count would still be 0 here. A failed load counts as
// completed, so the count is 1 although nothing is loaded.
TEST_F(GoogleAdsFillTest, AFailedLoadLeavesTheButtonInertUntilTheNextLoadFills) {
    GoogleAds& googleAds = addGoogleAds();
    frame();
    googleAds.LoadRebornReward();
    runSeconds(2.0);
    googleAds.LoadRebornReward();  // a check that comes while it loads does not restart it
    runSeconds(1.0);
    EXPECT_FALSE(googleAds.RewardReborn->isLoaded());
    EXPECT_EQ(service.loadsCompleted("unit/reborn"), 1);
    googleAds.ShowRebornReward();
    frame();
    EXPECT_FALSE(service.isShowingFullScreenAd());

    googleAds.LoadRebornReward();  // the next periodic check
    // This is the second completed load of the unit, the one the service fills, and it again takes
    // 3 s.
    runSeconds(3.0);
    EXPECT_TRUE(googleAds.RewardReborn->isLoaded());
    googleAds.ShowRebornReward();
    service.watchToEnd();
    frame();
    EXPECT_TRUE(googleAds.GotRewardReborn);
}

// Creates no controller in SetUp, since these tests depend on when and how it comes into being.
class GoogleAdsLifetimeTest : public AdsFixture {};

// Another manager's scene start may ask for loads before the controller's own start.
TEST_F(GoogleAdsLifetimeTest, LoadsAskedBeforeItsSceneStartAreNotLost) {
    struct EarlyLoader : platform::Component {
        void start() override {
            // The controller can be found as soon as its component is added, before its own start
            // has run. That gap is what the test is about: start must keep the objects that these
            // early loads created.
            if (GoogleAds* ads = GoogleAds::Instance()) {
                ads->LoadInterstitialAds();
                ads->LoadRewardTreasureAds();
            }
        }
    };
    // Added before the controller so that its start comes first.
    engine->createObject("GameManager").addComponent<EarlyLoader>();
    GoogleAds& googleAds = addGoogleAds();
    // One frame for the scene start and the 1 s load.
    runSeconds(1.25);
    ASSERT_NE(googleAds.interstitial, nullptr);
    EXPECT_TRUE(googleAds.interstitial->isLoaded());
    EXPECT_TRUE(googleAds.rewardTreasure->isLoaded());
    EXPECT_EQ(service.loadsCompleted("unit/treasure"), 1) << "the scene start must not replace the loading object";
}

TEST_F(GoogleAdsLifetimeTest, TheFirstInstanceSurvivesSceneLoadsWithItsAdsAndFlags) {
    // Both scenes build their own controller, as real scenes would, so the second load brings a
    // rival to the one that already exists.
    auto sceneWithGoogleAds = [this](platform::Engine& e) {
        wire(e.createObject("GoogleAds").addComponent<GoogleAds>(adstest::testAdSettings()));
    };
    engine->scenes().registerScene(0, "menu", sceneWithGoogleAds);
    engine->scenes().registerScene(2, "level1", sceneWithGoogleAds);
    ASSERT_TRUE(engine->scenes().load(0));
    frame();
    frame();
    GoogleAds* first = GoogleAds::Instance();
    ASSERT_NE(first, nullptr);
    first->LoadRewardSpinAgain();
    runSeconds(1.0);
    // Set by hand, standing in for a reward earned in one scene and collected in the next.
    first->GotRewardReborn = true;

    ASSERT_TRUE(engine->scenes().load(2));
    frame();
    runSeconds(1.0);
    // The first instance has to win: a newcomer taking over would lose the loaded advertisement
    // and the flag that has not been collected yet.
    EXPECT_EQ(GoogleAds::Instance(), first);
    EXPECT_TRUE(first->GotRewardReborn);
    EXPECT_TRUE(first->rewardSpinAgain->isLoaded());
    int controllers = 0;
    // Instance() would hide a leftover duplicate, so the engine's objects are searched one by one.
    for (const auto& object : engine->objects()) {
        if (object->getComponent<GoogleAds>() != nullptr) ++controllers;
    }
    EXPECT_EQ(controllers, 1) << "the scene's own copy removed itself";
}

TEST_F(GoogleAdsLifetimeTest, WithoutAnAdvertisingServiceEveryOperationIsHarmless) {
    // Undoes the fixture's setup in TearDown's order, engine before registry. The service member
    // still exists, but the new engine has no system that offers it.
    engine.reset();
    platform::AppRegistry::get().reset();
    engine = std::make_unique<platform::Engine>();  // no advertising service this time
    platform::LogCapture log;
    GoogleAds& googleAds = addGoogleAds();
    frame();
    googleAds.LoadRewardTreasureAds();
    googleAds.ShowRewardTreasureAds();
    googleAds.ShowInterstitialAds();
    googleAds.RequestRewardReborn();
    runSeconds(2.0);
    EXPECT_EQ(googleAds.rewardTreasure, nullptr);
    // Several operations run without a service, yet the message appears once, so the periodic
    // checks do not flood the log.
    EXPECT_EQ(log.count("no advertising service"), 1u);
}

}  // namespace
