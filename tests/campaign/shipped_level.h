/*
 * Runs the real level without a window or sound for the tests that derive from it. SetUp puts the
 * services in the registry before the engine and managers are made; a test then calls build once,
 * steps time with frames or walkTo, and reads the result from the engine's objects.
 */
#pragma once
// The shipped level 1 in a headless engine with the app's own managers: a clean registry, a
// temporary data folder, a fake clock and silence, frames of a fixed 1/50 s.

#include "campaign/campaign_manager.h"
#include "combat/enemy_combat.h"
#include "combat/enemy_controller.h"
#include "content/app/app_managers.h"
#include "content/campaign/level_scene.h"
#include "platform/audio/silent_audio_device.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/storage/fake_clock.h"
#include "platform/storage/storage.h"
#include "storage/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace campaigntest {

class ShippedLevel : public ::testing::Test {
protected:
    void SetUp() override {
        platform::AppRegistry::get().reset();
        storage_ = std::make_unique<platform::Storage>(temp_.path() / "files");
        storage_->setDurable(false);
        platform::AppRegistry::get().setService<platform::Storage>(storage_.get());
        platform::AppRegistry::get().setService<platform::Clock>(&clock_);
        platform::AppRegistry::get().setService<platform::AudioDevice>(&device_);
        platform::EngineSettings settings;
        // A fixed seed keeps the engine's random draws the same from run to run.
        settings.seed = 5;
        engine_ = std::make_unique<platform::Engine>(settings);
        platform::Engine::ConstructionScope scope(*engine_);
        const auto managers = content::createAppManagers(*engine_);
        ASSERT_TRUE(managers.ok) << managers.error;
    }
    void TearDown() override {
        // The engine goes first, while the registry still holds the services its objects may reach
        // for as they are destroyed.
        engine_.reset();
        platform::AppRegistry::get().reset();
    }
    bool build(const std::filesystem::path& layout) {
        platform::Engine::ConstructionScope scope(*engine_);
        return content::buildCampaignLevel(*engine_, layout);
    }
    void frames(int n) { engine_->runFrames(n, 1.0 / 50.0); }
    std::vector<combat::EnemyCombat*> liveEnemies() const {
        std::vector<combat::EnemyCombat*> out;
        for (const auto& object : engine_->objects()) {
            if (object->isBeingDestroyed() || !object->activeInHierarchy()) continue;
            auto* e = object->getComponent<combat::EnemyCombat>();
            // Skips soldiers without a controller and those already dead whose objects are still
            // in the scene.
            if (e && e->enemyController && !e->enemyController->IsEnemyDead) out.push_back(e);
        }
        return out;
    }
    // Frames until the level controller has reached `stops` stop points (or gives up).
    void walkTo(int stops) {
        // Needs a built level, since Instance() is dereferenced unchecked. The cap of 2000 frames
        // is 40 s of game time; reaching it reports nothing, so a caller that depends on the stop
        // must check stopPointstt.
        for (int i = 0; i < 2000 && campaign::CampaignManager::Instance()->stopPointstt < stops; ++i) frames(1);
    }

    storage_test::TempFolder temp_;
    std::unique_ptr<platform::Storage> storage_;
    platform::FakeClock clock_;
    platform::SilentAudioDevice device_;
    std::unique_ptr<platform::Engine> engine_;
};

}  // namespace campaigntest
