#pragma once
// The app as the screens' tests need it: its own managers over a temporary data folder (not
// flushed to the disk), a fake clock, sound through a recording device, and, when asked, the
// game's scenes registered, so a test builds a screen exactly as the game does and presses its
// buttons as a player would.

#include "content/app/app_managers.h"
#include "content/campaign/campaign_scenes.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/storage/fake_clock.h"
#include "platform/storage/storage.h"
#include "platform/ui/button.h"
#include "storage/temp_folder.h"
#include "ui_kit/recording_audio_device.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace uikittest {

class AppWorld : public ::testing::Test {
protected:
    void SetUp() override {
        platform::AppRegistry::get().reset();
        storage_ = std::make_unique<platform::Storage>(temp_.path() / "files");
        storage_->setDurable(false);
        platform::AppRegistry::get().setService<platform::Storage>(storage_.get());
        platform::AppRegistry::get().setService<platform::Clock>(&clock_);
        platform::AppRegistry::get().setService<platform::AudioDevice>(&device_);
    }
    void TearDown() override {
        engine_.reset();
        platform::AppRegistry::get().reset();
    }

    // A new engine (the old one goes) with the app managers made from the data folder;
    // `prepare` runs on it first (systems the managers look for), and `withScenes` registers
    // the game's build scenes.
    void startEngine(std::uint64_t seed, bool withScenes, const std::function<void(platform::Engine&)>& prepare = {}) {
        engine_.reset();
        platform::EngineSettings settings;
        settings.seed = seed;
        engine_ = std::make_unique<platform::Engine>(settings);
        if (prepare) prepare(*engine_);
        platform::Engine::ConstructionScope scope(*engine_);
        const auto managers = content::createAppManagers(*engine_);
        ASSERT_TRUE(managers.ok) << managers.error;
        if (withScenes) content::registerCampaignBuildScenes(*engine_);
    }

    void frames(int n) { engine_->runFrames(n, 1.0 / 50.0); }

    // Presses a button as the player would and hands back what the sound channels were told.
    std::vector<std::string> press(platform::ui::Button* button) {
        EXPECT_NE(button, nullptr);
        device_.clear();
        if (button) {
            EXPECT_TRUE(button->isActiveAndEnabled() && button->isInteractable()) << button->gameObject().name();
            button->press();
        }
        return device_.events();
    }
    int clicks() const { return device_.starts("BtnClick"); }
    static bool clickFirst(const std::vector<std::string>& heard) {
        return !heard.empty() && heard.front() == "start:BtnClick";
    }

    storage_test::TempFolder temp_;
    std::unique_ptr<platform::Storage> storage_;
    platform::FakeClock clock_;
    RecordingAudioDevice device_;
    std::unique_ptr<platform::Engine> engine_;
};

}  // namespace uikittest
