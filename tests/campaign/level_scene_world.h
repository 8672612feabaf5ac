#pragma once
// The shipped campaign levels in a headless engine: the app's own managers over a temporary
// data folder, a fake clock and silence, and the level files read as JSON so a test can
// spoil them.

#include "campaign/campaign_manager.h"
#include "combat/enemy_combat.h"
#include "combat/enemy_controller.h"
#include "content/app/app_managers.h"
#include "content/campaign/level_scene.h"
#include "platform/audio/silent_audio_device.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/storage/asset_folder.h"
#include "platform/storage/fake_clock.h"
#include "platform/storage/storage.h"
#include "storage/temp_folder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace leveltest {

using nlohmann::json;
using namespace platform;

inline std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline json shippedLevel1() { return json::parse(readText(assetPath(content::kLevel1LayoutFile))); }

inline std::vector<std::string> shippedMusic() {
    std::vector<std::string> names;
    const json bank = json::parse(readText(assetPath("audio/soundbank.json")));
    for (const auto& [name, piece] : bank["music"].items()) names.push_back(name);
    return names;
}

// The shipped level in a headless engine with the app's own managers.
class LevelSceneTest : public ::testing::Test {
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
    }
    void TearDown() override {
        engine_.reset();
        AppRegistry::get().reset();
    }
    bool build(const std::filesystem::path& layout) {
        Engine::ConstructionScope scope(*engine_);
        return content::buildCampaignLevel(*engine_, layout);
    }
    void frames(int n) { engine_->runFrames(n, 1.0 / 50.0); }
    std::vector<combat::EnemyCombat*> liveEnemies() const {
        std::vector<combat::EnemyCombat*> out;
        for (const auto& object : engine_->objects()) {
            if (object->isBeingDestroyed() || !object->activeInHierarchy()) continue;
            auto* e = object->getComponent<combat::EnemyCombat>();
            if (e && e->enemyController && !e->enemyController->IsEnemyDead) out.push_back(e);
        }
        return out;
    }
    // Frames until the level controller has reached `stops` stop points (or gives up).
    void walkTo(int stops) {
        for (int i = 0; i < 2000 && campaign::CampaignManager::Instance()->stopPointstt < stops; ++i) frames(1);
    }

    storage_test::TempFolder temp_;
    std::unique_ptr<Storage> storage_;
    FakeClock clock_;
    SilentAudioDevice device_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace leveltest
