/*
 * Builds a running menu for each test and lets it be thrown away and built again as often as the
 * test likes. The save folder, the clock and the recording device belong to the fixture and last
 * for the whole test, while the advertising service, the engine and everything created in it are
 * replaced by each startWorld(). Services go into the registry first, then come the managers, the
 * purse and the screens, and only then does the first frame run. Pointers to screens, buttons or
 * managers taken before a restart must not be used after it.
 */
#pragma once
// The quest screen and the free-rewards screen as the menu builds them, over a small set of
// goals: the app's managers (sound through a recording device, the simulated advertising
// service, a game manager with the lists below), the scene's purse, a temporary save folder
// and a fake clock. Frames are a fixed quarter second of real time; buttons are pressed
// through injected touches at their place on the screen. startWorld() may run again over
// the same save folder: the game started anew, the clock moved on as the test says.

#include "ads/google_ads.h"
#include "content/goal_screens/free_daily_panel.h"
#include "content/goal_screens/quest_panel.h"
#include "content/ui/theme.h"
#include "content/ui/ui_kit.h"
#include "economy/currency.h"
#include "economy/managers_world.h"
#include "persistence/save_journal.h"
#include "platform/ads/ad_service_system.h"
#include "platform/ads/simulated_ad_service.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/storage/asset_folder.h"
#include "platform/storage/fake_clock.h"
#include "platform/storage/storage.h"
#include "platform/ui/widgets.h"
#include "shell/audio_manager.h"
#include "shell/free_daily_settings.h"
#include "shell/game_manager.h"
#include "shell/shell_world.h"
#include "storage/temp_folder.h"
#include "ui_kit/recording_audio_device.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace goalstest {

using namespace platform;

// A quarter is exact in binary, so four frames make exactly one second and long waits gather no
// rounding error.
inline constexpr double kFrame = 0.25;

// Every request is filled after one second, four frames here. Tests that need an advertisement
// wait at least that long, and the one that wants none changes fillEvery.
inline SimulatedAdSettings adServiceSettings() {
    SimulatedAdSettings s;
    s.fillEvery = 1;
    s.loadDelaySeconds = 1.0;
    s.interstitialSeconds = 5.0;
    s.rewardedSeconds = 15.0;
    return s;
}

inline ads::AdSettings adSettings() {
    ads::AdSettings s;
    s.bannerUnitId = "unit/banner";
    s.interstitialUnitId = "unit/interstitial";
    s.rewarded = {"unit/treasure",   "unit/gold",   "unit/gem",        "unit/x2spin",     "unit/spinagain",
                  "unit/x2infinity", "unit/reborn", "unit/x2campaign", "unit/changeskill"};
    // The same 30 seconds as in the game manager's countdowns below. Waits of 31 seconds in the
    // tests rest on this value plus the load delay, so the three must change together.
    s.timeCheckLoadAdsSet = 30.0f;
    return s;
}

// Four quests (two counting head shots, one paying gold and gems) and two achievements.
inline shell::GameManagerData goalData() {
    using managers_test::achievement;
    using managers_test::quest;
    using progress::GoalTypeAchievement;
    using progress::GoalTypeDaily;
    shell::GameManagerData d;
    d.Quests = {quest(GoalTypeDaily::CompleteLevels, 3, 100), quest(GoalTypeDaily::HeadShots, 2, 50, 3),
                quest(GoalTypeDaily::HeadShots, 5, 20), quest(GoalTypeDaily::SpendGold, 100, 10)};
    d.achievements = {achievement(GoalTypeAchievement::KillEnemys, 50, 50, 200),
                      achievement(GoalTypeAchievement::PlayGame, 3, 3, 0, 2)};
    d.arrEnchantedLevel.resize(3);
    d.countdowns.timeCheckLoadAdsSet = 30.0f;
    d.countdowns.timeLoadInterstitialAdsSet = 90.0f;
    d.countdowns.timeLoadRewardTreasureAdsSet = 600.0f;
    // The free-rewards tests write out 300 for gold and 60 for gems as waiting times and expected
    // clock texts, so a change here must be carried over to them.
    d.countdowns.timeLoadRewardGoldDailyAdsSet = 300.0f;
    d.countdowns.timeLoadRewardGemDailyAdsSet = 60.0f;
    d.countdowns.timeResetAccessoryShopSet = 1800.0f;
    return d;
}

class GoalScreensWorld : public ::testing::Test {
protected:
    void SetUp() override {
        storage_ = std::make_unique<Storage>(temp_.path() / "files");
        storage_->setDurable(false);
        clock_.setZoneOffsetMinutes(60);
        clock_.setLocalTicks(managers_test::kStartLocalTicks);
        // The theme and the reward settings are the shipped files, not test data. A broken file
        // stops the setup with the loader's own message before any world is built.
        auto theme = content::loadTheme(assetPath(content::kThemeFile));
        ASSERT_TRUE(theme.value) << theme.error;
        theme_ = std::move(*theme.value);
        auto free = shell::loadFreeDailySettings(assetPath(shell::kFreeRewardsFile));
        ASSERT_TRUE(free.settings) << free.error;
        // Kept for the tests to compare with, so most expected amounts and limits follow the
        // shipped file instead of being written out.
        free_ = *free.settings;
        startWorld();
    }
    void TearDown() override {
        // The engine goes first because its advertising system holds a reference to the service.
        // The registry is emptied last, as it holds plain pointers to members that are about to be
        // destroyed.
        engine_.reset();
        service_.reset();
        AppRegistry::get().reset();
    }

    // The game starting (again): managers, the scene's purse and both screens, hidden.
    void startWorld(shell::GameManagerData data = goalData()) {
        // The same order as in TearDown(). On the first call there is nothing to release and these
        // lines have no effect.
        engine_.reset();
        service_.reset();
        AppRegistry::get().reset();
        AppRegistry::get().setService<Storage>(storage_.get());
        AppRegistry::get().setService<Clock>(&clock_);
        AppRegistry::get().setService<AudioDevice>(&device_);
        // Made before the engine, whose advertising system takes it by reference a few lines
        // below.
        service_ = std::make_unique<SimulatedAdService>(adServiceSettings());
        engine_ = std::make_unique<Engine>();
        engine_->addSystem<AdServiceSystem>(*engine_, *service_);
        const content::UiKit kit(theme_);
        {
            // The inner braces end this scope before the first frame, by which time the managers,
            // the purse and both screens all exist.
            Engine::ConstructionScope scope(*engine_);
            keep("AudioManager").addComponent<shell::AudioManager>(shell_test::smallSoundTable());
            keep("GoogleAds").addComponent<ads::GoogleAds>(adSettings());
            // The data came in by value, so moving it away is harmless: each start without an
            // argument gets a fresh goalData().
            keep("GameManager").addComponent<shell::GameManager>(std::move(data));
            engine_->createObject("Currency").addComponent<economy::Currency>();
            ui::Canvas& canvas = ui::createCanvas(*engine_, "MenuUI");
            // Counts the close calls of both screens together, anew from each start.
            closes_ = 0;
            questScreen_ = &content::buildQuestPanel(*engine_, kit, canvas.gameObject(), [this] { ++closes_; });
            freeScreen_ = &content::buildFreeDailyPanel(*engine_, kit, canvas.gameObject(), [this] { ++closes_; });
        }
        frames(1);
    }

    GameObject& keep(const char* name) {
        GameObject& object = engine_->createObject(name);
        engine_->keepAcrossScenes(object);
        return object;
    }

    void frames(int count) { engine_->runFrames(count, kFrame); }
    // Adding a half rounds to the nearest whole frame: 31 seconds give 124 frames, 0.4 seconds
    // give 2, and 0.1 seconds give none at all.
    void seconds(double s) { frames(static_cast<int>(s / kFrame + 0.5)); }

    shell::GameManager& gm() { return *shell::GameManager::Instance(); }
    economy::Currency& purse() { return *economy::Currency::Instance(); }

    void openQuests() {
        questScreen_->setActive(true);
        frames(2);
    }
    void openFreeRewards() {
        freeScreen_->setActive(true);
        frames(2);
    }

    GameObject* find(GameObject& root, const std::string& path) {
        Transform* at = root.transform().find(path);
        return at ? &at->gameObject() : nullptr;
    }
    ui::Button* button(GameObject& root, const std::string& path) {
        GameObject* object = find(root, path);
        return object ? object->getComponent<ui::Button>() : nullptr;
    }
    bool shown(GameObject& root, const std::string& path) {
        GameObject* object = find(root, path);
        return object != nullptr && object->activeInHierarchy();
    }
    std::string text(GameObject& root, const std::string& path) {
        GameObject* object = find(root, path);
        ui::Label* label = object ? object->getComponentInChildren<ui::Label>(true) : nullptr;
        // A missing object or label gives a text naming the path, so the failed comparison says
        // what was not found and cannot be mistaken for an empty label.
        return label ? label->text() : "<no label at " + path + ">";
    }

    // A finger down and up on the button's middle, a frame each, as the player presses it.
    void tap(GameObject& root, const std::string& path) {
        GameObject* object = find(root, path);
        ASSERT_NE(object, nullptr) << path;
        ASSERT_TRUE(object->activeInHierarchy()) << path << " is not on the screen";
        // The touch goes to where the button lies on the screen and passes through the input
        // system, unlike a direct press(). The two frames that follow move the world on by half a
        // second, which tests with exact times must allow for.
        const Vec2 at = object->getComponent<ui::RectTransform>()->screenRect().center();
        engine_->input().injectPointerDown(at);
        frames(1);
        engine_->input().injectPointerUp(at);
        frames(1);
    }

    // Counts since the device was last cleared. The device outlives startWorld(), so clicks from
    // before a restart are still included.
    int clicks() const { return device_.starts("BtnClick"); }

    // Members are destroyed from the last to the first, so the folder outlives the storage that
    // works in it, and the service outlives the engine.
    storage_test::TempFolder temp_;
    std::unique_ptr<Storage> storage_;
    FakeClock clock_;
    uikittest::RecordingAudioDevice device_;
    std::unique_ptr<SimulatedAdService> service_;
    std::unique_ptr<Engine> engine_;
    content::Theme theme_;
    shell::FreeDailySettings free_;
    // Owned by the engine and set again by each startWorld(); a copy kept across a restart would
    // dangle.
    GameObject* questScreen_ = nullptr;
    GameObject* freeScreen_ = nullptr;
    int closes_ = 0;
};

}  // namespace goalstest
