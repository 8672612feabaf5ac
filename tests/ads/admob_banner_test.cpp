// Banners of the battle scenes: the infinity scene's AdmobBanner shows one bottom
// banner while the scene lives, and leaving the scene takes it away.

#include "ads_fixture.h"

#include "ads/admob_banner.h"
#include "ads/bottom_banner.h"

#include <gtest/gtest.h>

namespace {

using adstest::AdsFixture;
using ads::AdmobBanner;

// The menu scene supplies the GoogleAds whose settings hold the banner unit; the infinity scene's
// AdmobBanner is created without a unit and depends on it. The base SetUp has to run first,
// because it makes the engine the scenes are registered with.
class AdmobBannerTest : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        engine->scenes().registerScene(0, "menu", [this](platform::Engine& e) {
            wire(e.createObject("GoogleAds").addComponent<ads::GoogleAds>(adstest::testAdSettings()));
        });
        engine->scenes().registerScene(1, "infinity", [](platform::Engine& e) {
            e.createObject("Banner").addComponent<AdmobBanner>();
        });
        ASSERT_TRUE(engine->scenes().load(0));
        frame();
    }

    std::size_t bannersOnScreen() const { return service.visibleBanners().size(); }
};

// The simulated load takes 1 s. One frame, 0.25 s, is too short for it, and the further second
// brings the total to 1.25 s.
TEST_F(AdmobBannerTest, BattleSceneShowsOneBottomBannerOfTheSettingsUnit) {
    ASSERT_TRUE(engine->scenes().load("infinity"));
    frame();
    EXPECT_EQ(bannersOnScreen(), 0u) << "the banner appears once loaded";
    runSeconds(1.0);
    ASSERT_EQ(bannersOnScreen(), 1u);
    EXPECT_EQ(service.visibleBanners()[0].unitId, "unit/banner");
    EXPECT_EQ(service.visibleBanners()[0].position, platform::AdPosition::Bottom);
    EXPECT_FALSE(service.isShowingFullScreenAd());
}

TEST_F(AdmobBannerTest, LeavingTheBattleRemovesItsBannerAndTheNextBattleMakesANewOne) {
    ASSERT_TRUE(engine->scenes().load("infinity"));
    runSeconds(1.5);
    ASSERT_EQ(bannersOnScreen(), 1u);

    // The run's screens destroy the banner before they load another scene.
    auto* banner = engine->findObjectOfType<AdmobBanner>();
    ASSERT_NE(banner, nullptr);
    banner->DestroyAds();
    EXPECT_EQ(banner->bannerView, nullptr);
    EXPECT_EQ(bannersOnScreen(), 0u);
    banner->DestroyAds();  // twice is harmless
    ASSERT_TRUE(engine->scenes().load(0));
    // Waits longer than the 1 s load, so a request still pending after DestroyAds would put its
    // banner into the menu and be noticed.
    runSeconds(1.5);
    EXPECT_EQ(bannersOnScreen(), 0u);

    ASSERT_TRUE(engine->scenes().load("infinity"));
    runSeconds(1.5);
    EXPECT_EQ(bannersOnScreen(), 1u);

    // A path that forgets to destroy it still must not carry the banner into the menu.
    ASSERT_TRUE(engine->scenes().load(0));
    frame();
    EXPECT_EQ(bannersOnScreen(), 0u);
}

// The first call replaces a visible banner, the second one that is still loading. One banner at
// the end shows that neither was left behind.
TEST_F(AdmobBannerTest, RequestingAgainReplacesTheBanner) {
    ASSERT_TRUE(engine->scenes().load("infinity"));
    runSeconds(1.5);
    auto* banner = engine->findObjectOfType<AdmobBanner>();
    ASSERT_NE(banner, nullptr);
    banner->RequestBannerAdmobs();
    banner->RequestBannerAdmobs();
    runSeconds(1.0);
    EXPECT_EQ(bannersOnScreen(), 1u);
}

// The menu's GoogleAds is present with "unit/banner", so the component has both to choose from.
TEST_F(AdmobBannerTest, AnExplicitUnitWinsOverTheSettings) {
    engine->createObject("CampaignBanner").addComponent<AdmobBanner>("unit/other-banner");
    runSeconds(1.25);
    ASSERT_EQ(bannersOnScreen(), 1u);
    EXPECT_EQ(service.visibleBanners()[0].unitId, "unit/other-banner");
}

// The campaign level controller keeps its own banner through the same request.
TEST_F(AdmobBannerTest, BottomBannerRequestIsLoadedAtOnce) {
    std::unique_ptr<platform::BannerView> bannerView = ads::RequestBottomBanner("unit/banner");
    ASSERT_NE(bannerView, nullptr);
    runSeconds(1.0);
    EXPECT_TRUE(bannerView->isLoaded());
    EXPECT_EQ(bannersOnScreen(), 1u);
    // The returned pointer owns the banner: letting go of it clears the screen at once, with no
    // frame in between.
    bannerView.reset();
    EXPECT_EQ(bannersOnScreen(), 0u);
}

class NoFillBannerTest : public AdsFixture {
protected:
    // Static because it runs while the base class is still to be constructed. A fillEvery of 0
    // means no load is ever filled.
    static platform::SimulatedAdSettings noFill() {
        platform::SimulatedAdSettings settings = adstest::testServiceSettings();
        settings.fillEvery = 0;
        return settings;
    }
    NoFillBannerTest() : AdsFixture(noFill()) {}
};

TEST_F(NoFillBannerTest, AnUnfilledBannerLeavesTheScreenClear) {
    // This fixture creates no GoogleAds, so the unit is passed in. After the failed load the view
    // still exists but is not loaded, so callers cannot take a non-null bannerView for a visible
    // banner.
    auto& banner = engine->createObject("Banner").addComponent<AdmobBanner>("unit/banner");
    runSeconds(2.0);
    EXPECT_TRUE(service.visibleBanners().empty());
    ASSERT_NE(banner.bannerView, nullptr);
    EXPECT_FALSE(banner.bannerView->isLoaded());
    banner.DestroyAds();
}

}  // namespace
