#pragma once
// Level 1 started the way the game starts it with --autoplay: a clean registry, a temporary
// data folder, a fake clock, silence, the simulated advertising service with the shipped
// settings, the campaign scenes from the scene list and the self-playing player; frames of a
// fixed 1/60 s until the player asks the app to quit.

#include "campaign/campaign_manager.h"
#include "campaign/cplayer_controller.h"
#include "campaign/cplayer_stat.h"
#include "combat/enemy_controller.h"
#include "combat/enemy_stat.h"
#include "content/autoplay/level_autoplayer.h"
#include "content/campaign/campaign_scenes.h"
#include "content/scenes/quit_request.h"
#include "content/scenes/scene_directory.h"
#include "economy/currency.h"
#include "persistence/save_records.h"
#include "platform/ads/ad_service_system.h"
#include "platform/ads/simulated_ad_overlay.h"
#include "platform/ads/simulated_ad_service.h"
#include "platform/ads/simulated_ad_settings_loader.h"
#include "platform/audio/silent_audio_device.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/storage/asset_folder.h"
#include "platform/storage/fake_clock.h"
#include "platform/storage/storage.h"
#include "storage/temp_folder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace campaign_play {

using namespace platform;

inline constexpr double kFrame = 1.0 / 60.0;
inline constexpr long kFrameCap = 60L * 600;  // ten minutes of play, far beyond a fair level 1

// What the counters of one run looked like.
struct LevelEnd {
    bool seen = false;
    int coinHeadshot = 0;
    int stopPointstt = 0;
    std::uint64_t stateHash = 0;
    persistence::CurrencyData purseAtStart;  // the purse the level began with
};

// A hash of everything that decides a battle: where the archer and every soldier stand,
// their health, who has fallen, and the run's counters. Positions to 0.1 mm.
inline std::uint64_t battleHash(const Engine& engine, const content::AutoplayResult& result) {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](std::int64_t v) {
        for (int i = 0; i < 8; ++i) {
            h ^= static_cast<std::uint64_t>(v >> (8 * i)) & 0xffu;
            h *= 1099511628211ull;
        }
    };
    auto mixFloat = [&mix](float v) { mix(static_cast<std::int64_t>(std::llround(static_cast<double>(v) * 1e4))); };
    if (const auto* archer = campaign::CPlayerController::Instance()) {
        mixFloat(archer->transform().position().x);
        mixFloat(archer->transform().position().y);
        if (const auto* stat = archer->cPlayerStat.get()) mixFloat(stat->health);
    }
    for (const auto& object : engine.objects()) {
        const auto* soldier = object->getComponent<combat::EnemyController>();
        if (!soldier) continue;
        mixFloat(object->transform().position().x);
        mixFloat(object->transform().position().y);
        mix(object->activeInHierarchy() ? 1 : 0);
        mix(soldier->IsEnemyDead ? 1 : 0);
        if (const auto* stat = soldier->enemyStat.get()) mixFloat(stat->health);
    }
    mix(result.arrows);
    mix(result.headshots);
    mix(std::llround(result.seconds * 1000.0));
    if (const auto* level = campaign::CampaignManager::Instance()) {
        mix(level->stopPointstt);
        mix(level->coinHeadshot);
        mix(level->enemyFighting);
    }
    return h;
}

class PlayedLevel : public ::testing::Test {
protected:
    void SetUp() override {
        AppRegistry::get().reset();
        // Every run a new player: a data folder of its own.
        end_ = {};
        quit_ = {};
        storage_ = std::make_unique<Storage>(temp_.path() / ("data-" + std::to_string(++runs_)));
        storage_->setDurable(false);
        AppRegistry::get().setService<Storage>(storage_.get());
        AppRegistry::get().setService<Clock>(&clock_);
        AppRegistry::get().setService<AudioDevice>(&device_);
        AppRegistry::get().setService<content::QuitRequest>(&quit_);
        auto ads = loadSimulatedAdSettings(assetPath("ads/simulation.json"));
        ASSERT_TRUE(ads.settings) << ads.error;
        adService_ = std::make_unique<SimulatedAdService>(*ads.settings);
    }
    void TearDown() override {
        engine_.reset();
        AppRegistry::get().reset();
    }

    // Starts "campaign:1 --autoplay" with this seed and plays until the app is asked to quit
    // (after `levels` levels, one after the other from the menu).
    // `eachFrame` runs after every frame (a test's own doings during the level).
    content::LevelAutoplayer& play(std::uint64_t seed, const std::function<void()>& eachFrame = {},
                                   const char* scene = "campaign:1", int levels = 1) {
        EngineSettings settings;
        settings.seed = seed;
        engine_ = std::make_unique<Engine>(settings);
        engine_->addSystem<AdServiceSystem>(*engine_, *adService_);
        {
            Engine::ConstructionScope scope(*engine_);
            SimulatedAdOverlay::create(*engine_);
        }
        content::SceneDirectory directory;
        content::registerCampaignScenes(directory);
        content::SceneLaunch launch;
        launch.name = scene;
        launch.autoplay = true;
        launch.seed = seed;
        launch.levels = levels;
        EXPECT_TRUE(directory.start(*engine_, launch));
        content::LevelAutoplayer* player = engine_->findSystem<content::LevelAutoplayer>();
        EXPECT_NE(player, nullptr) << "--autoplay starts the player";
        bool purseTaken = false;
        for (frames_ = 0; frames_ < kFrameCap && !quit_.requested(); ++frames_) {
            engine_->runFrame(kFrame);
            if (!purseTaken && campaign::CampaignManager::Instance() && economy::Currency::Instance()) {
                end_.purseAtStart = persistence::CurrencyData(*economy::Currency::Instance());
                purseTaken = true;
            }
            if (!end_.seen && player->phase() != content::LevelAutoplayer::Phase::WaitingForLevel &&
                player->phase() != content::LevelAutoplayer::Phase::Playing) {
                end_.seen = true;
                const auto* level = campaign::CampaignManager::Instance();
                end_.coinHeadshot = level ? level->coinHeadshot : -1;
                end_.stopPointstt = level ? level->stopPointstt : -1;
                end_.stateHash = battleHash(*engine_, player->result());
            }
            if (eachFrame) eachFrame();
        }
        return *player;
    }

    storage_test::TempFolder temp_;
    std::unique_ptr<Storage> storage_;
    FakeClock clock_;
    SilentAudioDevice device_;
    content::QuitRequest quit_;
    std::unique_ptr<SimulatedAdService> adService_;
    std::unique_ptr<Engine> engine_;
    LevelEnd end_;
    long frames_ = 0;
    int runs_ = 0;
};

}  // namespace campaign_play
