// The run's banner: the run controller's scene object carries the bottom banner, and the run's
// DestroyAds (called by the screens before they leave the scene) takes it away.

#include "ads/admob_banner.h"
#include "ads/ads_fixture.h"
#include "combat/scene_instance.h"
#include "infinity/run/scene_infinity_manager.h"

#include <gtest/gtest.h>

namespace {

class RunBannerTest : public adstest::AdsFixture {};

TEST_F(RunBannerTest, DestroyAdsRemovesTheBannerOfTheRunsScene) {
    wire(engine->createObject("GoogleAds").addComponent<ads::GoogleAds>(adstest::testAdSettings()));
    {
        platform::Engine::ConstructionScope scope(*engine);
        auto& object = engine->createObject("sceneInfinityManager");
        object.addComponent<infinity::sceneInfinityManager>();
        object.addComponent<ads::AdmobBanner>();
    }
    runSeconds(1.5);
    ASSERT_EQ(service.visibleBanners().size(), 1u);
    auto* run = combat::sceneInstance<infinity::InfinityRun>();
    ASSERT_NE(run, nullptr);
    run->DestroyAds();
    EXPECT_EQ(service.visibleBanners().size(), 0u);
    run->DestroyAds();  // twice is harmless
    runSeconds(1.0);
    EXPECT_EQ(service.visibleBanners().size(), 0u);
}

}  // namespace
