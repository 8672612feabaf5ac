/*
 * Gives each test a new engine driven by a simulated advertising service, with time passing just
 * when frame() or runSeconds() is called. Derived fixtures choose other service settings through
 * the constructor and must call this SetUp before they use the engine. addGoogleAds() creates the
 * controller and wire() points its hooks at the recording members, which tests then read or clear.
 */
#pragma once
// An engine with the simulated advertising service and the app's GoogleAds, its
// hooks recording what they were asked (the sound player's calls, the game
// manager's flags). Frames are a fixed quarter second of real time.

#include "ads/ad_settings_loader.h"
#include "ads/google_ads.h"
#include "platform/ads/ad_service_system.h"
#include "platform/ads/simulated_ad_service.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/registry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace adstest {

// Exact in binary, so a test can stop precisely on a limit such as 15 s.
inline constexpr double kFrame = 0.25;

inline platform::SimulatedAdSettings testServiceSettings() {
    platform::SimulatedAdSettings settings;
    settings.fillEvery = 1;
    settings.loadDelaySeconds = 1.0;
    settings.interstitialSeconds = 5.0;
    settings.rewardedSeconds = 15.0;
    return settings;
}

inline ads::AdSettings testAdSettings() {
    ads::AdSettings settings;
    settings.bannerUnitId = "unit/banner";
    settings.interstitialUnitId = "unit/interstitial";
    // Filled by position: the order must follow the declaration of the rewarded unit fields, or
    // units end up swapped without a compile error.
    settings.rewarded = {"unit/treasure",    "unit/gold",   "unit/gem",         "unit/x2spin",      "unit/spinagain",
                         "unit/x2infinity", "unit/reborn", "unit/x2campaign", "unit/changeskill"};
    settings.timeCheckLoadAdsSet = 30.0f;
    return settings;
}

// The three flags the game manager holds for the advertising controller.
struct FakeGameManager {
    bool IsGotRewardTreasure = false;
    bool IsGotRewardGoldDaily = false;
    bool IsGotRewardGemDaily = false;
};

class AdsFixture : public testing::Test {
protected:
    explicit AdsFixture(platform::SimulatedAdSettings serviceSettings = testServiceSettings())
        : service(serviceSettings) {}

    void SetUp() override {
        // Cleared before and after each test, so that no entry outlives the engine it came from.
        platform::AppRegistry::get().reset();
        engine = std::make_unique<platform::Engine>();
        engine->addSystem<platform::AdServiceSystem>(*engine, service);
    }
    void TearDown() override {
        engine.reset();
        platform::AppRegistry::get().reset();
    }

    // Builds the app's advertising controller, wired like the app shell wires it.
    ads::GoogleAds& addGoogleAds() {
        auto& object = engine->createObject("GoogleAds");
        auto& googleAds = object.addComponent<ads::GoogleAds>(testAdSettings());
        wire(googleAds);
        return googleAds;
    }
    // The lambdas capture the fixture, so a controller wired here must not call its hooks after
    // the fixture is gone; TearDown resets the engine first.
    void wire(ads::GoogleAds& googleAds) {
        googleAds.audioHooks.StopAllSounds = [this] { sound.push_back("stop-all"); };
        googleAds.audioHooks.ResumeCurrentMusic = [this] { sound.push_back("resume-music"); };
        googleAds.gameManager.SetGotRewardTreasure = [this] { gameManager.IsGotRewardTreasure = true; };
        googleAds.gameManager.SetGotRewardGoldDaily = [this] { gameManager.IsGotRewardGoldDaily = true; };
        googleAds.gameManager.SetGotRewardGemDaily = [this] { gameManager.IsGotRewardGemDaily = true; };
    }

    // Rounds to whole frames: 1.25 s becomes 5.
    void runSeconds(double seconds) { engine->runFrames(static_cast<int>(std::lround(seconds / kFrame)), kFrame); }
    void frame() { engine->runFrame(kFrame); }

    // Hands over the calls recorded since the last take and leaves the list empty.
    std::vector<std::string> takeSound() {
        std::vector<std::string> taken;
        taken.swap(sound);
        return taken;
    }

    platform::SimulatedAdService service;
    std::unique_ptr<platform::Engine> engine;
    std::vector<std::string> sound;
    FakeGameManager gameManager;
};

}  // namespace adstest
