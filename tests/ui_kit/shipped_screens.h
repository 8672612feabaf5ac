#pragma once
// The app's own managers over a temporary data folder, sound through a recording device, and
// the campaign's scenes registered, so a test loads the title or level 1 exactly as the game
// builds them and presses their buttons.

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

#include <memory>
#include <string>
#include <vector>

namespace uikittest {

using namespace platform;

class ShippedScreens : public ::testing::Test {
protected:
    void SetUp() override {
        AppRegistry::get().reset();
        storage_ = std::make_unique<Storage>(temp_.path() / "files");
        storage_->setDurable(false);
        AppRegistry::get().setService<Storage>(storage_.get());
        AppRegistry::get().setService<Clock>(&clock_);
        AppRegistry::get().setService<AudioDevice>(&device_);
        EngineSettings settings;
        settings.seed = 5;
        engine_ = std::make_unique<Engine>(settings);
        Engine::ConstructionScope scope(*engine_);
        const auto managers = content::createAppManagers(*engine_);
        ASSERT_TRUE(managers.ok) << managers.error;
        content::registerCampaignBuildScenes(*engine_);
    }
    void TearDown() override {
        engine_.reset();
        AppRegistry::get().reset();
    }
    void frames(int n) { engine_->runFrames(n, 1.0 / 50.0); }
    void load(int buildIndex) {
        engine_->scenes().load(buildIndex);
        frames(3);
        ASSERT_EQ(engine_->scenes().activeBuildIndex(), buildIndex);
    }
    static ui::Button* buttonAt(GameObject* root, const char* path) {
        if (!root) return nullptr;
        Transform* at = root->transform().find(path);
        return at ? at->gameObject().getComponent<ui::Button>() : nullptr;
    }
    // Presses a button as the player would and hands back what the sound channels were told.
    std::vector<std::string> press(ui::Button* button) {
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
    std::unique_ptr<Storage> storage_;
    FakeClock clock_;
    uikittest::RecordingAudioDevice device_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace uikittest
