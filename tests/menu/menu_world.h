#pragma once
// The app's own managers over a temporary data folder, sound through a recording device, the
// simulated advertising service, a quit request to be asked, and the game's scenes registered,
// so a test loads the main menu exactly as the game builds it and presses its buttons.

#include "ads/google_ads.h"
#include "content/app/app_managers.h"
#include "content/campaign/campaign_scenes.h"
#include "content/scenes/quit_request.h"
#include "platform/ads/ad_service_system.h"
#include "platform/ads/simulated_ad_service.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/storage/fake_clock.h"
#include "platform/storage/storage.h"
#include "platform/ui/button.h"
#include "shell/game_manager.h"
#include "storage/temp_folder.h"
#include "ui_kit/recording_audio_device.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace menutest {

using namespace platform;

class MenuWorld : public ::testing::Test {
protected:
    void SetUp() override {
        AppRegistry::get().reset();
        storage_ = std::make_unique<Storage>(temp_.path() / "files");
        storage_->setDurable(false);
        AppRegistry::get().setService<Storage>(storage_.get());
        AppRegistry::get().setService<Clock>(&clock_);
        AppRegistry::get().setService<AudioDevice>(&device_);
        AppRegistry::get().setService<content::QuitRequest>(&quit_);
        SimulatedAdSettings ads;
        ads.loadDelaySeconds = 0.1;
        ads.interstitialSeconds = 1.0;
        adService_ = std::make_unique<SimulatedAdService>(ads);
        startApp();
    }
    void TearDown() override {
        engine_.reset();
        AppRegistry::get().reset();
    }

    // A fresh start of the game over the same data folder: new engine, new managers.
    void startApp() {
        engine_.reset();
        EngineSettings settings;
        settings.seed = 5;
        engine_ = std::make_unique<Engine>(settings);
        engine_->addSystem<AdServiceSystem>(*engine_, *adService_);
        Engine::ConstructionScope scope(*engine_);
        const auto managers = content::createAppManagers(*engine_);
        ASSERT_TRUE(managers.ok) << managers.error;
        content::registerCampaignBuildScenes(*engine_);
    }

    void frames(int n) { engine_->runFrames(n, 1.0 / 50.0); }
    void loadMenu() {
        engine_->scenes().load(content::kMenuSceneIndex);
        frames(3);
        ASSERT_EQ(engine_->scenes().activeBuildIndex(), content::kMenuSceneIndex);
    }
    GameObject* find(const char* path) {
        GameObject* canvas = engine_->find("GameUI");
        if (!canvas) return nullptr;
        Transform* at = canvas->transform().find(path);
        return at ? &at->gameObject() : nullptr;
    }
    ui::Button* button(const char* path) {
        GameObject* o = find(path);
        return o ? o->getComponent<ui::Button>() : nullptr;
    }
    // Presses a button as the player would and hands back what the sound channels were told.
    std::vector<std::string> press(ui::Button* pressed) {
        EXPECT_NE(pressed, nullptr);
        device_.clear();
        if (pressed) {
            EXPECT_TRUE(pressed->isActiveAndEnabled() && pressed->isInteractable()) << pressed->gameObject().name();
            pressed->press();
        }
        return device_.events();
    }
    int clicks() const { return device_.starts("BtnClick"); }
    static bool clickFirst(const std::vector<std::string>& heard) {
        return !heard.empty() && heard.front() == "start:BtnClick";
    }
    // The gap between two interstitials has passed and one is loaded.
    void interstitialDue() {
        shell::GameManager* gm = shell::GameManager::Instance();
        ads::GoogleAds* ads = ads::GoogleAds::Instance();
        ASSERT_TRUE(gm && ads);
        if (!ads->interstitial || !ads->interstitial->isLoaded()) ads->LoadInterstitialAds();
        frames(10);  // past the service's load delay
        ASSERT_TRUE(ads->interstitial && ads->interstitial->isLoaded());
        gm->IsAdsLoaded = true;
    }
    bool interstitialShowing() const {
        const auto showing = adService_->showing();
        return showing && showing->format == AdFormat::Interstitial;
    }

    storage_test::TempFolder temp_;
    std::unique_ptr<Storage> storage_;
    FakeClock clock_;
    uikittest::RecordingAudioDevice device_;
    content::QuitRequest quit_;
    std::unique_ptr<SimulatedAdService> adService_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace menutest
