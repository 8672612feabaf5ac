#pragma once
// The app's own managers over a temporary data folder, sound through a recording device, the
// simulated advertising service, a quit request to be asked, and the game's scenes registered,
// so a test loads the main menu exactly as the game builds it and presses its buttons.

#include "ads/google_ads.h"
#include "content/campaign/campaign_scenes.h"
#include "content/scenes/quit_request.h"
#include "platform/ads/ad_service_system.h"
#include "platform/ads/simulated_ad_service.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "shell/game_manager.h"
#include "ui_kit/app_world.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace menutest {

using namespace platform;

class MenuWorld : public uikittest::AppWorld {
protected:
    void SetUp() override {
        AppWorld::SetUp();
        AppRegistry::get().setService<content::QuitRequest>(&quit_);
        SimulatedAdSettings ads;
        ads.loadDelaySeconds = 0.1;
        ads.interstitialSeconds = 1.0;
        adService_ = std::make_unique<SimulatedAdService>(ads);
        startApp();
    }

    // A fresh start of the game over the same data folder: new engine, new managers.
    void startApp() {
        startEngine(5, true, [this](Engine& engine) { engine.addSystem<AdServiceSystem>(engine, *adService_); });
    }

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

    content::QuitRequest quit_;
    std::unique_ptr<SimulatedAdService> adService_;
};

}  // namespace menutest
